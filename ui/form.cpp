#include "form.h"

#include "arithmetic/fp_environment.h"

#include <algorithm>

#include "application.h"
#include "design_text.h"

namespace quindara::ui {

namespace {
constexpr wchar_t kFormClass[] = L"QuindaraForm";
// Controls without an Id in the design are numbered from here in design order.
constexpr int kFirstAutomaticId = 1000;

bool IsEvent(const std::wstring& key) { return key.size() > 2 && key.compare(0, 2, L"On") == 0; }

// Posted by Release; the form is freed when the queue reaches it.
UINT ReleaseMessage() {
    static const UINT message = RegisterWindowMessageW(L"QuindaraFormRelease");
    return message;
}
}  // namespace

Form::Form(std::wstring name, std::wstring designResource)
    : Component(std::move(name)), designResource_(std::move(designResource)) {
    font_.OnChange = [this] {
        for (Control* c : controls_)
            if (!c->OwnsFont()) c->UseParentFont(font_.Handle());
        if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
    };
}

Form::~Form() { DestroyHandle(); }

void Form::DestroyHandle() {
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

void Form::Publish(Component& component) { published_[component.Name()] = &component; }

void Form::PublishHandler(const std::wstring& name, NotifyEvent handler) { handlers_[name] = std::move(handler); }

void Form::HandleWindowMessage(UINT msg, std::function<LRESULT(WPARAM, LPARAM)> handler) {
    messageHandlers_[msg] = std::move(handler);
}

Component& Form::Published(const std::wstring& name, const std::wstring& kind) {
    auto it = published_.find(name);
    if (it == published_.end()) throw DesignError(L"the form has no " + kind + L" named " + name);
    return *it->second;
}

void Form::Create(HWND owner, bool appWindow) {
    std::vector<DesignObject> objects = ParseDesign(LoadDesignResource(designResource_.c_str()));
    if (objects.empty() || objects[0].kind != L"Form" || objects[0].name != Name())
        throw DesignError(designResource_ + L" does not begin with [" + Name() + L" : Form]");
    const DesignObject& form = objects[0];

    bool stayOnTop = false;
    for (const auto& [key, value] : form.properties) {
        if (key == L"BorderStyle") {
            if (value == L"Sizeable") borderStyle_ = BorderStyle::Sizeable;
            else if (value == L"Dialog") borderStyle_ = BorderStyle::Dialog;
            else throw DesignError(L"unknown border style " + value);
        } else if (key == L"StayOnTop") {
            stayOnTop = ParseBool(value);
        }
    }
    DWORD style = WS_CLIPCHILDREN | (borderStyle_ == BorderStyle::Sizeable ? WS_OVERLAPPEDWINDOW
                                                                           : WS_POPUP | WS_CAPTION | WS_SYSMENU);
    DWORD exStyle = WS_EX_CONTROLPARENT | (appWindow ? WS_EX_APPWINDOW : 0) | (stayOnTop ? WS_EX_TOPMOST : 0) |
                    (borderStyle_ == BorderStyle::Dialog ? WS_EX_DLGMODALFRAME : 0);
    RegisterWindowClass(kFormClass, CS_DBLCLKS, nullptr);
    hwnd_ = CreateWindowExW(exStyle, kFormClass, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, 320, 240, owner, nullptr,
                            GetModuleHandleW(nullptr), static_cast<MessageTarget*>(this));
    if (!hwnd_) {
        // Without a desktop to show windows on, this is where the program stops.
        const DWORD error = GetLastError();
        throw DesignError(L"cannot create the window of " + Name() + L" (system error " + std::to_wstring(error) + L")");
    }

    suspendLayout_ = true;
    for (const auto& [key, value] : form.properties)
        if (key != L"Menu" && !IsEvent(key)) ApplyFormProperty(key, value);
    for (size_t i = 1; i < objects.size(); ++i) BuildComponent(objects[i], kFirstAutomaticId + static_cast<int>(i));

    if (designClientWidth_ < 0) {
        designClientWidth_ = ClientWidth();
        designClientHeight_ = ClientHeight();
    }
    for (const auto& [key, value] : form.properties) {
        if (key == L"Menu") {
            menu_ = dynamic_cast<MainMenu*>(&Published(value, L"menu"));
            if (!menu_) throw DesignError(value + L" is not a menu");
            SetMenu(hwnd_, menu_->Handle());
        } else if (IsEvent(key)) {
            auto handler = handlers_.find(value);
            if (handler == handlers_.end() || !BindEvent(key, handler->second))
                throw DesignError(L"cannot bind " + key + L" of " + Name() + L" to " + value);
        }
    }
    // The menu bar took its height from the client area; the design's client size stands.
    SetClientSize(designClientWidth_, designClientHeight_);
    suspendLayout_ = false;
    // Windows may have made the client area larger than designed (to keep
    // the minimum size); the anchors keep the design's margins all the same.
    for (Control* c : controls_) c->RememberMargins(designClientWidth_, designClientHeight_);
    Layout();
    ArrangeTabOrder();

    if (OnCreate) {
        try {
            OnCreate(*this);
        } catch (...) {
            Application::Instance().HandleException(std::current_exception());
        }
    }
}

void Form::ApplyFormProperty(const std::wstring& key, const std::wstring& value) {
    if (key == L"ClientSize") {
        std::vector<int> size = ParseIntList(value);
        if (size.size() != 2) throw DesignError(L"ClientSize needs width, height: " + value);
        designClientWidth_ = size[0];
        designClientHeight_ = size[1];
        SetClientSize(size[0], size[1]);
    } else if (key == L"MinSize") {
        std::vector<int> size = ParseIntList(value);
        if (size.size() != 2) throw DesignError(L"MinSize needs width, height: " + value);
        SetConstraints(size[0], size[1]);
    } else if (key == L"Position") {
        if (value == L"ScreenCenter") position_ = FormPosition::ScreenCenter;
        else if (value == L"MainFormCenter") position_ = FormPosition::MainFormCenter;
        else if (value == L"Designed") position_ = FormPosition::Designed;
        else throw DesignError(L"unknown position " + value);
    } else if (key == L"Caption") {
        SetCaption(ToText(ParseString(value)));
    } else if (key == L"FontName") {
        font_.SetName(ParseString(value));
    } else if (key == L"FontHeight") {
        font_.SetHeight(ParseInt(value));
    } else if (key == L"DoubleBuffered") {
        SetDoubleBuffered(ParseBool(value));
    } else if (key == L"Color") {
        if (value != L"BtnFace") throw DesignError(L"forms are painted in the button face colour only");
    } else if (key == L"Scaled") {
        // Forms never rescale themselves on loading; they scale explicitly.
        if (ParseBool(value)) throw DesignError(L"automatic scaling is not supported");
    } else if (key != L"BorderStyle" && key != L"StayOnTop") {
        throw DesignError(L"unknown form property " + key);
    }
}

void Form::BuildComponent(const DesignObject& object, int id) {
    Component& component = Published(object.name, object.kind);
    if (auto* control = dynamic_cast<Control*>(&component)) {
        for (const auto& [key, value] : object.properties)
            if (key == L"Id") id = ParseInt(value);
        control->CreateHandle(hwnd_, id);
        controls_.push_back(control);
        for (const auto& [key, value] : object.properties) {
            if (key == L"Id") continue;
            if (IsEvent(key)) {
                auto handler = handlers_.find(value);
                if (handler == handlers_.end() || !control->BindEvent(key, handler->second))
                    throw DesignError(L"cannot bind " + key + L" of " + object.name + L" to " + value);
            } else if (key == L"ParentFont") {
                if (ParseBool(value)) control->UseParentFont(font_.Handle());
            } else if (!control->SetProperty(key, value)) {
                throw DesignError(L"unknown property " + key + L" of " + object.name);
            }
        }
    } else if (auto* item = dynamic_cast<MenuItem*>(&component)) {
        MainMenu* parent = nullptr;
        for (const auto& [key, value] : object.properties) {
            if (key == L"Caption") {
                item->SetCaption(ParseString(value));
            } else if (key == L"Menu") {
                parent = dynamic_cast<MainMenu*>(&Published(value, L"menu"));
            } else if (IsEvent(key)) {
                auto handler = handlers_.find(value);
                if (handler == handlers_.end() || !item->BindEvent(key, handler->second))
                    throw DesignError(L"cannot bind " + key + L" of " + object.name + L" to " + value);
            } else {
                throw DesignError(L"unknown property " + key + L" of " + object.name);
            }
        }
        if (!parent) throw DesignError(object.name + L" names no menu");
        parent->Add(*item);
    } else if (!dynamic_cast<MainMenu*>(&component) || !object.properties.empty()) {
        throw DesignError(L"cannot build " + object.name);
    }
}

// Windows' dialog navigation follows the z-order: tab stops first in their
// tab order, then the rest in design order, so that a selection box lies
// above the label that shares its place.
void Form::ArrangeTabOrder() {
    std::vector<Control*> ordered;
    for (Control* c : controls_)
        if (c->TabOrder() >= 0) ordered.push_back(c);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Control* a, const Control* b) { return a->TabOrder() < b->TabOrder(); });
    for (Control* c : controls_)
        if (c->TabOrder() < 0) ordered.push_back(c);
    HWND after = HWND_TOP;
    for (Control* c : ordered) {
        SetWindowPos(c->Handle(), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = c->Handle();
    }
}

bool Form::BindEvent(const std::wstring& event, NotifyEvent handler) {
    if (event == L"OnCreate") OnCreate = std::move(handler);
    else if (event == L"OnDestroy") OnDestroy = std::move(handler);
    else if (event == L"OnPaint") OnPaint = std::move(handler);
    else return false;
    return true;
}

void Form::Show() {
    releasePending_ = false;
    if (!shownOnce_) {
        shownOnce_ = true;
        RECT r;
        GetWindowRect(hwnd_, &r);
        int width = r.right - r.left, height = r.bottom - r.top;
        RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        if (position_ == FormPosition::MainFormCenter) {
            if (Form* main = Application::Instance().MainForm(); main && main != this) GetWindowRect(main->Handle(), &area);
        }
        if (position_ != FormPosition::Designed) {
            int left = area.left + (area.right - area.left - width) / 2;
            int top = area.top + (area.bottom - area.top - height) / 2;
            SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
}

void Form::Release() {
    if (!hwnd_) return;
    releasePending_ = true;
    PostMessageW(hwnd_, ReleaseMessage(), 0, 0);
}

Text Form::GetCaption() const {
    wchar_t buffer[512];
    int n = GetWindowTextW(hwnd_, buffer, 512);
    return Text(buffer, buffer + n);
}

int Form::ClientWidth() const {
    RECT r{};
    GetClientRect(hwnd_, &r);
    return r.right;
}

int Form::ClientHeight() const {
    RECT r{};
    GetClientRect(hwnd_, &r);
    return r.bottom;
}

void Form::SetClientSize(int width, int height) {
    RECT outer, client;
    GetWindowRect(hwnd_, &outer);
    GetClientRect(hwnd_, &client);
    int frameWidth = (outer.right - outer.left) - client.right;
    int frameHeight = (outer.bottom - outer.top) - client.bottom;
    SetWindowPos(hwnd_, nullptr, 0, 0, width + frameWidth, height + frameHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetConstraints(int minWidth, int minHeight) {
    minWidth_ = minWidth;
    minHeight_ = minHeight;
}

void Form::SetDoubleBuffered(bool on) {
    doubleBuffered_ = on;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Form::SetStayOnTop(bool onTop) {
    SetWindowPos(hwnd_, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::RescaleWindow(int m, int d) {
    if (m != d) ScaleAll(m, d);
}

void Form::ScaleBy(int m, int d) { ScaleAll(m, d); }

void Form::ScaleAll(int m, int d) {
    // A zero divisor faults as the floating-point environment says (before
    // the first Process it raises); otherwise there is nothing to scale to.
    if (d == 0) {
        CheckedDivide(m, 0);
        return;
    }
    suspendLayout_ = true;
    int width = MulDiv(ClientWidth(), m, d);
    int height = MulDiv(ClientHeight(), m, d);
    minWidth_ = MulDiv(minWidth_, m, d);
    minHeight_ = MulDiv(minHeight_, m, d);
    font_.SetSize(MulDiv(font_.Size(), m, d));
    SetClientSize(width, height);
    for (Control* c : controls_) c->ScaleBy(m, d, true);
    suspendLayout_ = false;
    Layout();
}

void Form::Layout() {
    if (suspendLayout_ || IsIconic(hwnd_)) return;
    int width = ClientWidth(), height = ClientHeight();
    for (Control* c : controls_) c->ParentResized(width, height);
}

void Form::RememberFocus() {
    HWND focus = GetFocus();
    if (focus && IsChild(hwnd_, focus)) focused_ = focus;
}

bool Form::CanTakeFocus(HWND control) const {
    if (!control || !IsWindow(control) || !IsChild(hwnd_, control)) return false;
    for (HWND w = control; w && w != hwnd_; w = GetParent(w))
        if (!IsWindowVisible(w) || !IsWindowEnabled(w)) return false;
    return true;
}

void Form::FocusControl(Control& control) {
    focused_ = control.Handle();
    const HWND focus = GetFocus();
    if (focus && (focus == hwnd_ || IsChild(hwnd_, focus))) SetFocus(control.Handle());
}

// The control that had the focus when the form was left, else the next tab
// stop after it (it may have been hidden or disabled meanwhile), else the
// first tab stop, as a dialog's first field takes the focus when it opens.
bool Form::RestoreFocus(HWND lost) {
    // A control of ours that just lost the focus to the form goes first.
    HWND wanted = lost && IsWindow(lost) && IsChild(hwnd_, lost) ? lost : focused_;
    HWND target = nullptr;
    if (CanTakeFocus(wanted)) {
        target = wanted;
    } else if (wanted && IsWindow(wanted) && IsChild(hwnd_, wanted)) {
        target = GetNextDlgTabItem(hwnd_, wanted, FALSE);
        if (target == wanted) target = nullptr;
    }
    if (!CanTakeFocus(target)) target = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
    if (!CanTakeFocus(target)) return false;
    focused_ = target;
    SetFocus(target);
    return true;
}

void Form::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT client;
    GetClientRect(hwnd_, &client);
    HDC target = dc;
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    if (doubleBuffered_ && client.right > 0 && client.bottom > 0) {
        memory = CreateCompatibleDC(dc);
        bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
        oldBitmap = SelectObject(memory, bitmap);
        target = memory;
    }
    FillRect(target, &client, GetSysColorBrush(COLOR_BTNFACE));
    paintDc_ = target;
    try {
        if (OnPaint) OnPaint(*this);
    } catch (...) {
        paintDc_ = nullptr;
        if (memory) {
            SelectObject(memory, oldBitmap);
            DeleteObject(bitmap);
            DeleteDC(memory);
        }
        EndPaint(hwnd_, &ps);
        throw;
    }
    paintDc_ = nullptr;
    if (memory) {
        BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
        SelectObject(memory, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
    EndPaint(hwnd_, &ps);
}

LRESULT Form::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto own = messageHandlers_.find(msg);
    if (own != messageHandlers_.end()) return own->second(wParam, lParam);
    Application& app = Application::Instance();
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) Layout();
        return 0;
    case WM_WINDOWPOSCHANGED: {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        const bool resizedUnpainted = !(pos->flags & SWP_NOSIZE) && (pos->flags & SWP_NOREDRAW);
        const LRESULT result = DefWindowProcW(hwnd, msg, wParam, lParam);
        // Resized without a redraw (as a density change does): the frame
        // and every control are painted whole with the next paint cycle, so
        // no pixels of the old size are left on screen.
        if (resizedUnpainted)
            RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return result;
    }
    case WM_ACTIVATE:
        // Left: remember where the keys went. Back: send them there again.
        if (LOWORD(wParam) == WA_INACTIVE) {
            RememberFocus();
        } else if (!HIWORD(wParam) && RestoreFocus(nullptr)) {
            return 0;
        }
        break;
    case WM_SETFOCUS:
        // The form itself takes no keys; a control of it does.
        if (RestoreFocus(reinterpret_cast<HWND>(wParam))) return 0;
        break;
    case DM_GETDEFID: {
        // The dialog keys' Enter presses the push button that has the focus;
        // elsewhere it presses nothing, since the form has no default button.
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd, focus) &&
            (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
            return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        return 0;
    }
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        if (minWidth_ > 0) info->ptMinTrackSize.x = minWidth_;
        if (minHeight_ > 0) info->ptMinTrackSize.y = minHeight_;
        return 0;
    }
    case WM_COMMAND:
        if (lParam) {
            if (Control* c = Control::FromHandle(reinterpret_cast<HWND>(lParam))) c->HandleCommand(HIWORD(wParam));
            return 0;
        }
        if (HIWORD(wParam) == 0 && menu_) {
            if (MenuItem* item = menu_->FindItem(LOWORD(wParam))) {
                item->Click();
                return 0;
            }
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        if (Control* c = Control::FromHandle(reinterpret_cast<HWND>(lParam)))
            if (HBRUSH brush = c->HandleCtlColor(reinterpret_cast<HDC>(wParam))) return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_SETTINGCHANGE:
        app.SettingsChanged();
        break;
    case WM_CLOSE:
        if (OnClose) {
            CloseAction action = CloseAction::Hide;
            OnClose(*this, action);
            if (action == CloseAction::Hide) ShowWindow(hwnd, SW_HIDE);
            else if (action == CloseAction::Free) Release();
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (OnMouseDown) {
            POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            // Labels let the mouse through to the form; a press on one is still the label's.
            HWND under = ChildWindowFromPointEx(hwnd, at, CWP_SKIPINVISIBLE);
            if (under == hwnd || under == nullptr) {
                MouseButton button = msg == WM_LBUTTONDOWN   ? MouseButton::Left
                                     : msg == WM_RBUTTONDOWN ? MouseButton::Right
                                                             : MouseButton::Middle;
                OnMouseDown(*this, button, static_cast<ShiftState>(wParam), at.x, at.y);
                return 0;
            }
        }
        break;
    case WM_DESTROY:
        if (OnDestroy) OnDestroy(*this);
        app.FormDestroyed(*this);
        break;
    case WM_NCDESTROY:
        hwnd_ = nullptr;
        break;
    default:
        if (msg == app.TaskbarCreatedMessage()) app.SettingsChanged();
        if (msg == ReleaseMessage()) {
            if (!releasePending_) return 0;
            // Nothing of this form may be touched after this call.
            app.FreeForm(*this);
            return 0;
        }
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace quindara::ui
