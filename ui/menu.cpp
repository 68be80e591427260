#include "menu.h"

namespace quindara::ui {

namespace {
// Menu command ids start above every control id a form design uses.
UINT NextCommandId() {
    static UINT next = 0xE000;
    return next++;
}
}  // namespace

MainMenu::~MainMenu() {
    // A menu attached to a window goes with the window; only a detached one is ours to free.
    if (menu_ && IsMenu(menu_)) DestroyMenu(menu_);
}

HMENU MainMenu::Handle() {
    if (!menu_) menu_ = CreateMenu();
    return menu_;
}

void MainMenu::Add(MenuItem& item) {
    item.commandId_ = NextCommandId();
    AppendMenuW(Handle(), MF_STRING, item.commandId_, item.caption_.c_str());
    items_.push_back(&item);
}

MenuItem* MainMenu::FindItem(UINT commandId) const {
    for (MenuItem* item : items_)
        if (item->CommandId() == commandId) return item;
    return nullptr;
}

bool MenuItem::BindEvent(const std::wstring& event, NotifyEvent handler) {
    if (event != L"OnClick") return false;
    OnClick = std::move(handler);
    return true;
}

}  // namespace quindara::ui
