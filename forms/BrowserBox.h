#pragma once
// The WebBrowser control embedded in a host window through its OLE interfaces.
#include <windows.h>
#include <exdisp.h>
#include <ole2.h>

#include <memory>
#include <string>

#include "base/Com.h"

namespace vendaxo::forms {

class BrowserSite;

class BrowserBox {
public:
    // Null when the control cannot be created or activated.
    static std::unique_ptr<BrowserBox> Embed(HWND host);
    ~BrowserBox();
    BrowserBox(const BrowserBox&) = delete;
    BrowserBox& operator=(const BrowserBox&) = delete;

    IWebBrowser2* browser() const { return browser_.get(); }
    bool Navigate(const std::string& address);
    void FitToHost();

private:
    BrowserBox() = default;

    HWND host_ = nullptr;
    base::ComPtr<BrowserSite> site_;
    base::ComPtr<IOleObject> object_;
    base::ComPtr<IWebBrowser2> browser_;
};

}  // namespace vendaxo::forms
