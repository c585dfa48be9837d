/*
 * Embeds the WebBrowser control in a host window through its OLE interfaces. Embed creates a
 * BrowserSite that answers the control's container queries with the host window, creates the
 * control in-process, gives it the site, activates it in place over the host's client area and
 * takes its IWebBrowser2 interface. If any step fails, Embed returns null, and the partly built
 * box's destructor undoes whatever was done. The site counts its own references and deletes itself
 * at zero. Navigate and FitToHost run only on boxes that Embed returned, so browser_ is set by
 * then.
 */
#include "forms/BrowserBox.h"

#include <atomic>
#include <vector>

namespace vendaxo::forms {

// The container side of the embedding: a client site that is also the in-place
// site and frame, all answered by one host window.
class BrowserSite final : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame {
public:
    // The host window is the answer to GetWindow, the frame window in GetWindowContext, and the
    // source of the control's rectangles.
    explicit BrowserSite(HWND host) : host_(host) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        // IUnknown always yields the IOleClientSite base, so every query for identity gives the
        // same pointer. IOleWindow is a base of both IOleInPlaceSite and IOleInPlaceFrame, so the
        // cast picks one of them.
        if (iid == IID_IUnknown || iid == IID_IOleClientSite) {
            *object = static_cast<IOleClientSite*>(this);
        } else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite) {
            *object = static_cast<IOleInPlaceSite*>(this);
        } else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame) {
            *object = static_cast<IOleInPlaceFrame*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        // A pointer handed out counts as a reference, which the caller releases.
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    // The count is read into a local before the delete, so nothing touches the object after it is
    // gone.
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    // Out-pointers are set to null even on failure, so the caller never releases an unset value.
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
        *moniker = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetContainer(IOleContainer** container) override {
        *container = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow, shared by the site and the frame
    STDMETHODIMP GetWindow(HWND* window) override {
        *window = host_;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    // The frame out-pointer is a reference the control will release, hence the AddRef. There is no
    // separate document window. Both the position and the clip rectangle are the host's whole
    // client area, and no accelerators are offered.
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                  LPRECT position, LPRECT clip,
                                  LPOLEINPLACEFRAMEINFO frameInfo) override {
        *frame = static_cast<IOleInPlaceFrame*>(this);
        AddRef();
        *document = nullptr;
        GetClientRect(host_, position);
        GetClientRect(host_, clip);
        frameInfo->fMDIApp = FALSE;
        frameInfo->hwndFrame = host_;
        frameInfo->haccel = nullptr;
        frameInfo->cAccelEntries = 0;
        return S_OK;
    }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

    // IOleInPlaceUIWindow and IOleInPlaceFrame
    STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    // S_FALSE tells the control that the keystroke was not an accelerator here.
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

private:
    // The destructor is private, so the only way to destroy a site is its last Release.
    ~BrowserSite() = default;

    HWND host_;
    // Starts at 1: the reference held by whoever created the site.
    std::atomic<ULONG> references_{1};
};

// A worked order: site, control, SetClientSite, in-place activation, then IWebBrowser2. Returning
// null at any step destroys the box, and the destructor copes with object_ or browser_ being
// empty.
std::unique_ptr<BrowserBox> BrowserBox::Embed(HWND host) {
    std::unique_ptr<BrowserBox> box(new BrowserBox);
    box->host_ = host;
    *box->site_.receive() = new BrowserSite(host);
    if (FAILED(CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                box->object_.receiveVoid()))) {
        return nullptr;
    }
    // The site must be set before DoVerb, because activation asks the site for its window context.
    if (FAILED(box->object_->SetClientSite(box->site_.get()))) {
        return nullptr;
    }
    RECT area{};
    GetClientRect(host, &area);
    // In-place activation calls back into GetWindowContext and places the control over the given
    // client rectangle.
    if (FAILED(box->object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, box->site_.get(), 0, host,
                                    &area))) {
        return nullptr;
    }
    box->browser_ = box->object_.As<IWebBrowser2>(IID_IWebBrowser2);
    if (!box->browser_) {
        return nullptr;
    }
    return box;
}

// The browser interface goes first. Then the control is closed and detached from the site, which
// breaks the control's reference to the site before the members release object_ and site_.
BrowserBox::~BrowserBox() {
    browser_.reset();
    if (object_) {
        object_->Close(OLECLOSE_NOSAVE);
        object_->SetClientSite(nullptr);
    }
}

// Each VARIANT is VT_EMPTY after VariantInit, so the flags, target frame, post data and headers
// are all left out.
bool BrowserBox::Navigate(const std::string& address) {
    const base::Bstr url(address);
    VARIANT empty;
    VariantInit(&empty);
    return SUCCEEDED(browser_->Navigate(url.get(), &empty, &empty, &empty, &empty));
}

// For use after the host is resized. A control without IOleInPlaceObject is left as it is;
// otherwise both its position and its clip become the host's client area.
void BrowserBox::FitToHost() {
    const auto inPlace = object_.As<IOleInPlaceObject>(IID_IOleInPlaceObject);
    if (inPlace) {
        RECT area{};
        GetClientRect(host_, &area);
        inPlace->SetObjectRects(&area, &area);
    }
}

}  // namespace vendaxo::forms
