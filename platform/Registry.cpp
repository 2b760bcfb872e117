// The registry keys of the program kept in QSettings.
#include "Registry.h"

#include "Messages.h"

#include <QRegularExpression>
#include <QSettings>

namespace {

QSettings::Scope ScopeOf(TRegRootKey rootKey) {
    return rootKey == HKEY_LOCAL_MACHINE ? QSettings::SystemScope : QSettings::UserScope;
}

// "software\KelvaneQuillmark" + "Program" -> "software/KelvaneQuillmark/Program"; empty
// parts of the path (doubled or trailing separators) are dropped.
QString SettingsKey(const std::string& keyPath, const std::string& valueName) {
    QString key;
    for (const QString& part : FromAnsi(keyPath).split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts))
        key += part + QLatin1Char('/');
    return key + FromAnsi(valueName);
}

} // namespace

std::string RegReadString(TRegRootKey rootKey, const std::string& keyPath, const std::string& valueName) {
    QSettings settings(QSettings::NativeFormat, ScopeOf(rootKey), QStringLiteral("KelvaneQuillmark"),
                       QStringLiteral("Quillmark"));
    const QString key = SettingsKey(keyPath, valueName);
    if (settings.status() != QSettings::NoError || !settings.contains(key)) return std::string();
    return ToAnsi(settings.value(key).toString());
}

bool RegWriteString(TRegRootKey rootKey, const std::string& keyPath, const std::string& valueName,
                    const std::string& text) {
    QSettings settings(QSettings::NativeFormat, ScopeOf(rootKey), QStringLiteral("KelvaneQuillmark"),
                       QStringLiteral("Quillmark"));
    if (settings.status() != QSettings::NoError || !settings.isWritable()) return false;
    settings.setValue(SettingsKey(keyPath, valueName), FromAnsi(text));
    settings.sync();
    return settings.status() == QSettings::NoError;
}
