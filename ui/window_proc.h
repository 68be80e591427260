// The one window procedure of every window class of our own. The object
// behind a window is handed over in CreateWindowExW's lpParam, taken from
// lpCreateParams at WM_NCCREATE and kept in GWLP_USERDATA; every later
// message goes to its HandleMessage. An exception that escapes a handler is
// caught here, at the edge of the message dispatch, and given to the
// application object, so the program goes on running.
#pragma once

#include <windows.h>

namespace quindara::ui {

class MessageTarget {
public:
    virtual ~MessageTarget() = default;
    virtual LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
};

LRESULT CALLBACK DispatchWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Registers a class of ours with DispatchWindowMessage once per process.
void RegisterWindowClass(const wchar_t* className, UINT style, HBRUSH background);

}  // namespace quindara::ui
