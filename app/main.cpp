// Program entry: the application title, the message service, start-up and the main window.
#include "core/Constants.h"
#include "platform/Messages.h"
#include "tracefiles/MainInit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle.data(), ApplicationTitle.size()));
    SetHost(&TMessageService::Instance());

    QMainWindow mainForm;
    mainForm.setObjectName(QStringLiteral("MainForm"));
    mainForm.setWindowTitle(QString::fromLatin1(ProductName.data(), ProductName.size()));
    TMessageService::Instance().SetParentWindow(&mainForm);
    InitProgram();
    mainForm.resize(640, 480);
    mainForm.show();
    return app.exec();
}
