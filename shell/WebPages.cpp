// The Help menu's pages on the internet: the web-update page, the on-line help and the
// video channel. Their addresses are settings with built-in defaults; a page is handed to
// the browser only when the computer has a connection and the address is a web address.
#include "MainForm.h"

#include "core/Constants.h"
#include "core/Host.h"
#include "platform/InternetConnection.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/ShellOpen.h"

#include <QUrl>

namespace {

// Where the addresses are kept, and what each item shows.
constexpr const char* WebPagesKey = "software\\KelvaneQuillmark\\Web pages";

struct TWebPage {
    const char* ValueName;
    const char* DefaultAddress;
    std::string NoConnection; // information box without a connection
    const char* CouldNotOpen; // first line of the error box when the page cannot be opened
};

std::string HelpOnHelpTail() {
    return std::string(CrLf) + "\"Help on Help\" for more information.";
}

const TWebPage& WebUpdatePage() {
    static const TWebPage page{"Web Update", "https://www.kelvane.com/quillmark/update.html",
                               "You must have a connection to the internet to use Web Update" + std::string(CrLf) +
                                   "to check for free upgrades to the program.",
                               "Could not open on-line pages.  See"};
    return page;
}

const TWebPage& WebHelpPage() {
    static const TWebPage page{"Web Help", "https://www.kelvane.com/quillmark/help.html",
                               "You must have a connection to the internet to use Web Help.",
                               "Could not open on-line Help page.  See"};
    return page;
}

const TWebPage& VideoChannelPage() {
    static const TWebPage page{"YouTube channel", "https://www.youtube.com/@KelvaneQuillmark",
                               "You must have a connection to the internet.", "Could not open YouTube channel.  See"};
    return page;
}

// Only a valid http or https address is a web page; anything else a setting may hold (a
// local path, another scheme) is never handed to the desktop.
QUrl WebAddress(const std::string& text) {
    const QUrl url(FromAnsi(text).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

// The page's address from the settings; its default when none is set.
std::string PageAddress(const TWebPage& page) {
    const std::string stored = RegReadString(HKEY_CURRENT_USER, WebPagesKey, page.ValueName);
    return stored.empty() ? page.DefaultAddress : stored;
}

void OpenWebPage(TMainForm& form, const TWebPage& page) {
    const std::string address = PageAddress(page);
    const QUrl url = WebAddress(address);
    // A refused address is still tested against the host the item normally opens.
    const QUrl probe = url.isValid() ? url : WebAddress(page.DefaultAddress);
    if (!form.InternetConnected(probe.host().toStdString())) {
        Host().MessageDlg(page.NoConnection, TMsgDlgType::mtInformation, mbOK);
        return;
    }
    // The box comes at once for an address that is refused outright, and later for a page
    // that the desktop then finds nothing to open with.
    const auto couldNotOpen = [text = page.CouldNotOpen + HelpOnHelpTail()] {
        Host().MessageDlg(text, TMsgDlgType::mtError, mbOK);
    };
    if (!url.isValid()) {
        Host().Beep();
        couldNotOpen();
    } else if (!ShellOpenDocument(ToAnsi(url.toString()), couldNotOpen)) {
        couldNotOpen();
    }
}

} // namespace

bool TMainForm::InternetConnected(const std::string& probeHost) { return InternetConnectionTest(probeHost); }

void TMainForm::WebUpdate1Click() { OpenWebPage(*this, WebUpdatePage()); }
void TMainForm::WebHelp1Click() { OpenWebPage(*this, WebHelpPage()); }
void TMainForm::YouTubechannel1Click() { OpenWebPage(*this, VideoChannelPage()); }
