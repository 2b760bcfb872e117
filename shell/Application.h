#pragma once
// The application object. Every event of the program passes its notify, which is also
// where an error that escaped a command is caught: it is shown in a general error box
// and the program goes on, instead of the error leaving the event loop.
#include <QApplication>

class TQuillmarkApplication : public QApplication {
public:
    TQuillmarkApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The text of the general error box for an error with the given description.
std::string GeneralErrorText(const std::string& what);
