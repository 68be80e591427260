// The common root of everything a form design names: forms, controls and
// menu items. A component knows its design name and the events it offers.
#pragma once

#include <functional>
#include <string>

namespace quindara::ui {

class Component;

// An event handler: takes the component that raised the event.
using NotifyEvent = std::function<void(Component& sender)>;

class Component {
public:
    explicit Component(std::wstring name) : name_(std::move(name)) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::wstring& Name() const { return name_; }

    // Binds a design's "OnXxx = Handler" line. False when the component has
    // no event of that name.
    virtual bool BindEvent(const std::wstring& event, NotifyEvent handler) {
        (void)event;
        (void)handler;
        return false;
    }

private:
    std::wstring name_;
};

}  // namespace quindara::ui
