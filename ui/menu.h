// The menu bar and its items. A form finds an item by its command id when
// Windows reports the choice in WM_COMMAND.
#pragma once

#include <windows.h>

#include <vector>

#include "component.h"
#include "numbers/real.h"

namespace quindara::ui {

class MenuItem;

class MainMenu : public Component {
public:
    explicit MainMenu(std::wstring name) : Component(std::move(name)) {}
    ~MainMenu() override;

    HMENU Handle();
    void Add(MenuItem& item);
    MenuItem* FindItem(UINT commandId) const;

private:
    HMENU menu_ = nullptr;
    std::vector<MenuItem*> items_;
};

class MenuItem : public Component {
public:
    explicit MenuItem(std::wstring name) : Component(std::move(name)) {}

    UINT CommandId() const { return commandId_; }
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(std::wstring caption) { caption_ = std::move(caption); }
    void Click() {
        if (OnClick) OnClick(*this);
    }
    bool BindEvent(const std::wstring& event, NotifyEvent handler) override;
    NotifyEvent OnClick;

private:
    friend class MainMenu;
    UINT commandId_ = 0;
    std::wstring caption_;
};

}  // namespace quindara::ui
