#include "about_form.h"

#include <algorithm>

#include "about_texts.h"

namespace quindara::app {

HINSTANCE WINAPI ShellExecuteOnDemand(HWND hwnd, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                      LPCWSTR directory, INT show) {
    // The shell is loaded the first time a page is opened, not at start: it
    // brings a large set of libraries that nothing else needs.
    static const auto shellExecute = reinterpret_cast<ShellExecuteFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(LoadLibraryW(L"shell32.dll"), "ShellExecuteW")));
    if (!shellExecute) return nullptr;
    return shellExecute(hwnd, verb, file, parameters, directory, show);
}

TAboutForm* AboutForm = nullptr;
std::int32_t AboutPpi = 96;
std::unique_ptr<ui::Icon> AppIcon;
std::unique_ptr<ui::Icon> MakerIcon;
ShellExecuteFunction OpenWithShell = ShellExecuteOnDemand;

namespace {
constexpr COLORREF kClGreen = 0x008000;
constexpr COLORREF kClMaroon = 0x000080;
constexpr wchar_t kLabel2Hint[] = L"Click to open the website.";
constexpr WPARAM kMoveByDragging = 0xF012;  // SC_MOVE | HTCAPTION

HICON LoadOwnIcon(const wchar_t* name, int size) {
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}
}  // namespace

TAboutForm::TAboutForm() : Form(L"AboutForm", L"TABOUTFORM") {
    Publish(Label1);
    Publish(Label2);
    Publish(Label3);
    PublishHandler(L"FormCreate", [this](ui::Component& s) { FormCreate(s); });
    PublishHandler(L"FormPaint", [this](ui::Component& s) { FormPaint(s); });
    PublishHandler(L"FormDestroy", [this](ui::Component& s) { FormDestroy(s); });
    PublishHandler(L"Label2Click", [this](ui::Component& s) { Label2Click(s); });
    OnClose = [this](ui::Component& s, ui::CloseAction& action) { FormClose(s, action); };
    OnMouseDown = [this](ui::Component& s, ui::MouseButton button, ui::ShiftState shift, int x, int y) {
        FormMouseDown(s, button, shift, x, y);
    };
    HandleWindowMessage(WM_ACTIVATE, [this](WPARAM wParam, LPARAM lParam) {
        WindowMessage message{WM_ACTIVATE, wParam, lParam, 0};
        WMActivateMsg(message);
        return message.Result;
    });
}

void TAboutForm::FormCreate(ui::Component&) {
    SetCaption(u"");

    // The texts first: each label sizes itself to its text in the 96 font.
    Label1.SetCaption(ProgramText());
    Label2.SetCaption(MakerText());
    Label3.SetCaption(BuildDateText());
    Label2.GetFont().SetColor(kClGreen);
    Label3.GetFont().SetColor(kClMaroon);
    label2Hint_.Attach(Handle(), Label2.Handle(), kLabel2Hint);

    // The 96 layout: the icons' column on the left, the texts beside it.
    Label1.SetBounds(64, Label1.Top(), Label1.Width(), Label1.Height());
    Label2.SetBounds(Label1.Left(), Label2.Top(), Label2.Width(), Label2.Height());
    Label3.SetBounds(Label1.Left(), Label3.Top(), Label3.Width(), Label3.Height());
    Label1.SetBounds(Label1.Left(), 16, Label1.Width(), Label1.Height());
    Label2.SetBounds(Label2.Left(), 2 * Label1.Top() + Label1.Height(), Label2.Width(), Label2.Height());
    Label3.SetBounds(Label3.Left(), 2 * Label1.Top() + Label2.Top() + Label2.Height(), Label3.Width(),
                     Label3.Height());
    SetClientSize(6 * Label1.Top(), 6 * Label1.Top());

    // Places, client size and fonts to the density; the labels then fit
    // themselves to their texts in the scaled fonts, and the client area
    // grows by the widest label and by all three heights.
    ScaleBy(AboutPpi, 96);
    const int widest = std::max({Label1.Width(), Label2.Width(), Label3.Width()});
    SetClientSize(ClientWidth() + widest, ClientHeight());
    SetClientSize(ClientWidth(), ClientHeight() + Label1.Height() + Label2.Height() + Label3.Height());

    AppIcon = std::make_unique<ui::Icon>();
    MakerIcon = std::make_unique<ui::Icon>();
    const int iconSize = AboutPpi * 32 / 96;
    // A missing icon stays empty and is simply not drawn.
    AppIcon->SetHandle(LoadOwnIcon(L"MainIcon", iconSize));
    MakerIcon->SetHandle(LoadOwnIcon(L"Torvessan", iconSize));
}

void TAboutForm::FormPaint(ui::Component&) {
    const int x = AboutPpi * 16 / 96;
    if (AppIcon) AppIcon->Draw(PaintDC(), x, Label1.Top());
    if (MakerIcon) MakerIcon->Draw(PaintDC(), x, Label2.Top());
}

void TAboutForm::FormMouseDown(ui::Component&, ui::MouseButton button, ui::ShiftState, int, int) {
    if (button != ui::MouseButton::Left) return;
    // Windows' own move loop, as if the title bar had been taken.
    ReleaseCapture();
    Perform(WM_SYSCOMMAND, kMoveByDragging, 0);
}

void TAboutForm::FormClose(ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; }

void TAboutForm::FormDestroy(ui::Component&) {
    AppIcon.reset();
    MakerIcon.reset();
    AboutForm = nullptr;
}

void TAboutForm::Label2Click(ui::Component&) {
    const WebAddressBuffer decoded = DecodeWebAddress();
    // The shell reads up to the NUL; an address without one inside the
    // buffer would make it read past the end, so it is not handed over.
    if (!IsTerminated(decoded)) return;
    wchar_t address[kWebAddressLength];
    std::copy(decoded.begin(), decoded.end(), address);
    OpenWithShell(Handle(), L"open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

void TAboutForm::WMActivateMsg(WindowMessage& message) {
    // Zero as a whole: deactivated, and not because the box was minimised.
    if (message.WParam == 0) Close();
}

}  // namespace quindara::app
