// The bitmap file dialog and write shared by the graph views.
#include "PictureFile.h"

#include "platform/Messages.h"
#include "platform/ShowModal.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QSaveFile>

QString AskBitmapFileName(QWidget* owner, const QString& title, const QString& proposed) {
    QFileDialog dialog(owner, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter("Bitmap (*.bmp)");
    dialog.setDefaultSuffix("bmp");
    dialog.selectFile(proposed);
    if (ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    QString name = dialog.selectedFiles().constFirst();
    if (!name.toUpper().endsWith(".BMP")) name += ".bmp";
    return name;
}

bool SaveBitmapFile(const QImage& image, const QString& path) {
    if (QFile::exists(path)) QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::WriteUser);
    QSaveFile file(path);
    const bool saved = file.open(QIODevice::WriteOnly) && image.save(&file, "BMP") && file.commit();
    if (!saved) ShowMessage("Error trying to save to file: " + ToAnsi(path), TMsgDlgType::mtError);
    return saved;
}
