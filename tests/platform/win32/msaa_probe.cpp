// Reads the running program's window the way a screen reader does: from
// another process, through AccessibleObjectFromWindow and AccessibleChildren.
//   msaa_probe [-w CAPTION] tree            one line per visible object: role, name, value,
//                                           states and, where it has one, its description
//   msaa_probe [-w CAPTION] events SECONDS  the name, value, state and description changes
//                                           raised meanwhile by any of the program's windows,
//                                           each with the object's facts as `tree` prints them
//   msaa_probe [-w CAPTION] where NAME      the screen position of the middle of the object so named
//   msaa_probe [-w CAPTION] item TEXT       the screen position of the middle of the item TEXT,
//                                           wholly in sight in the program's open drop-down list
//   msaa_probe [-w CAPTION] closed          whether the program's drop-down lists are all closed
//   msaa_probe foreground                   the caption of the window in the foreground
// The program's window is its window with CAPTION ("Pipe Run"), else the first
// of its windows. Exits non-zero when the window or its accessible object
// cannot be reached, and `item` and `closed` when what they wait for has not
// come within seconds.
#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

struct Variant {
    VARIANT v;
    Variant() { VariantInit(&v); }
    ~Variant() { VariantClear(&v); }
};

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                                 nullptr, 0, nullptr, nullptr)),
                    '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), static_cast<int>(out.size()),
                        nullptr, nullptr);
    return out;
}

std::wstring take(BSTR text)
{
    std::wstring out = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return out;
}

VARIANT self()
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

std::wstring roleText(long role)
{
    switch (role) {
    case ROLE_SYSTEM_TEXT: return L"text";
    case ROLE_SYSTEM_COMBOBOX: return L"combo box";
    case ROLE_SYSTEM_PUSHBUTTON: return L"push button";
    case ROLE_SYSTEM_GROUPING: return L"grouping";
    case ROLE_SYSTEM_STATICTEXT: return L"static text";
    case ROLE_SYSTEM_CLIENT: return L"client";
    case ROLE_SYSTEM_WINDOW: return L"window";
    case ROLE_SYSTEM_STATUSBAR: return L"status bar";
    default: return L"role " + std::to_wstring(role);
    }
}

std::wstring stateText(long state)
{
    static const std::pair<long, const wchar_t*> names[] = {
        {STATE_SYSTEM_CHECKED, L"checked"},     {STATE_SYSTEM_READONLY, L"read-only"},
        {STATE_SYSTEM_FOCUSABLE, L"focusable"}, {STATE_SYSTEM_FOCUSED, L"focused"},
        {STATE_SYSTEM_UNAVAILABLE, L"unavailable"},
    };
    std::wstring out;
    for (const auto& [bit, name] : names)
        if (state & bit)
            out += (out.empty() ? L"" : L" ") + std::wstring(name);
    return out;
}

struct Facts {
    std::wstring role, name, value, states, description;
    bool visible = true;
    POINT middle{};
};

Facts factsOf(IAccessible* object)
{
    Facts facts;
    VARIANT me = self();
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(me, &text)))
        facts.name = take(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(me, &text)))
        facts.value = take(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(me, &text)))
        facts.description = take(text);
    Variant role;
    if (SUCCEEDED(object->get_accRole(me, &role.v)) && role.v.vt == VT_I4)
        facts.role = roleText(role.v.lVal);
    Variant state;
    if (SUCCEEDED(object->get_accState(me, &state.v)) && state.v.vt == VT_I4) {
        facts.states = stateText(state.v.lVal);
        facts.visible = !(state.v.lVal & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN));
    }
    long left = 0, top = 0, width = 0, height = 0;
    if (SUCCEEDED(object->accLocation(&left, &top, &width, &height, me)))
        facts.middle = {left + width / 2, top + height / 2};
    return facts;
}

std::wstring g_wanted; // `where`: the name to find, and nothing printed but its place

// Name, value, states and, where there is one, the description.
std::string line(const Facts& facts)
{
    std::string out = utf8(facts.name) + " | " + utf8(facts.value) + " | " + utf8(facts.states);
    if (!facts.description.empty())
        out += " | " + utf8(facts.description);
    return out;
}

void print(const Facts& facts, int depth)
{
    if (!g_wanted.empty()) {
        if (facts.name == g_wanted)
            std::printf("%ld %ld\n", facts.middle.x, facts.middle.y);
        return;
    }
    std::printf("%s%s | %s\n", std::string(static_cast<std::size_t>(depth) * 2, ' ').c_str(), utf8(facts.role).c_str(),
                line(facts).c_str());
}

// The client object of each child window, as a screen reader reaches it: the
// window's own answer to WM_GETOBJECT, or the system's proxy.
void walk(IAccessible* container, HWND containerWindow, int depth)
{
    long count = 0;
    if (FAILED(container->get_accChildCount(&count)) || count <= 0)
        return;
    auto* children = new VARIANT[static_cast<std::size_t>(count)];
    long obtained = 0;
    if (SUCCEEDED(AccessibleChildren(container, 0, count, children, &obtained))) {
        for (long i = 0; i < obtained; ++i) {
            IAccessible* child = nullptr;
            HWND window = nullptr;
            if (children[i].vt == VT_DISPATCH && children[i].pdispVal &&
                SUCCEEDED(children[i].pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&child))) &&
                SUCCEEDED(WindowFromAccessibleObject(child, &window)) && window && window != containerWindow) {
                IAccessible* client = nullptr;
                if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                         reinterpret_cast<void**>(&client)))) {
                    const Facts facts = factsOf(client);
                    if (facts.visible && IsWindowVisible(window)) {
                        print(facts, depth);
                        walk(client, window, depth + 1);
                    }
                    client->Release();
                }
            }
            if (child)
                child->Release();
            VariantClear(&children[i]);
        }
    }
    delete[] children;
}

HWND programWindow(const std::wstring& caption)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (HWND window = FindWindowW(L"OrvandelForm", caption.empty() ? nullptr : caption.c_str()))
            return window;
        Sleep(100);
    }
    return nullptr;
}

void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    IAccessible* accessible = nullptr;
    Variant which;
    if (object != OBJID_CLIENT || FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                                                   static_cast<DWORD>(child), &accessible, &which.v)))
        return;
    const Facts facts = factsOf(accessible);
    accessible->Release();
    const char* kind = event == EVENT_OBJECT_VALUECHANGE         ? "value"
                       : event == EVENT_OBJECT_STATECHANGE       ? "state"
                       : event == EVENT_OBJECT_NAMECHANGE        ? "name"
                       : event == EVENT_OBJECT_DESCRIPTIONCHANGE ? "description"
                                                                 : nullptr;
    if (!kind) // a move: the range asked for holds it
        return;
    std::printf("%s: %s\n", kind, line(facts).c_str());
    std::fflush(stdout);
}

// The program's open drop-down list (the list box the system shows for it), or null.
HWND openList(HWND top)
{
    struct Search {
        DWORD process;
        HWND found;
    } search{0, nullptr};
    GetWindowThreadProcessId(top, &search.process);
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            if (process == s.process && IsWindowVisible(window) && std::wcscmp(name, L"ComboLBox") == 0)
                s.found = window;
            return s.found == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The screen middle of the item `text` wholly in sight in the open list.
bool itemMiddle(HWND list, const std::wstring& text, POINT& middle)
{
    RECT client;
    GetClientRect(list, &client);
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        const auto length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
        if (length < 0 || length > 256)
            continue;
        std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
        const LRESULT read = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(item.data()));
        item.resize(static_cast<std::size_t>(std::max<LRESULT>(0, read)));
        RECT r{};
        if (item != text ||
            SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r)) == LB_ERR ||
            r.top < 0 || r.bottom > client.bottom)
            continue;
        middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(list, &middle);
        return true;
    }
    return false;
}

// Asks `answered` every tenth of a second until it answers yes, for five seconds at most.
template <typename Answer> bool waitFor(Answer answered)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (answered())
            return true;
        Sleep(100);
    }
    return false;
}

std::wstring wide(const char* utf8)
{
    std::wstring out(std::strlen(utf8) + 1, L'\0');
    out.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), static_cast<int>(out.size())) - 1));
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    std::wstring caption;
    if (argc > 2 && std::strcmp(argv[1], "-w") == 0) {
        caption = wide(argv[2]);
        argc -= 2;
        argv += 2;
    }
    const std::string mode = argc > 1 ? argv[1] : "tree";
    if (mode == "foreground") {
        wchar_t text[256] = {};
        GetWindowTextW(GetForegroundWindow(), text, 256);
        std::printf("%s\n", utf8(text).c_str());
        return 0;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWND top = programWindow(caption);
    if (!top) {
        std::fprintf(stderr, "no program window\n");
        return 2;
    }
    if (mode == "item" && argc > 2) {
        POINT middle{};
        const std::wstring text = wide(argv[2]);
        if (!waitFor([&] { HWND list = openList(top); return list && itemMiddle(list, text, middle); })) {
            std::fprintf(stderr, "no open list with the item in sight\n");
            return 4;
        }
        std::printf("%ld %ld\n", middle.x, middle.y);
        return 0;
    }
    if (mode == "closed")
        return waitFor([&] { return openList(top) == nullptr; }) ? 0 : 4;
    if (mode == "events") {
        DWORD process = 0;
        GetWindowThreadProcessId(top, &process);
        HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, onEvent,
                                             process, 0, WINEVENT_OUTOFCONTEXT);
        std::printf("listening\n");
        std::fflush(stdout);
        const DWORD until = GetTickCount() + 1000 * static_cast<DWORD>(argc > 2 ? std::atoi(argv[2]) : 5);
        while (GetTickCount() < until) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
        }
        UnhookWinEvent(hook);
        return 0;
    }
    if (mode == "where" && argc > 2)
        g_wanted = wide(argv[2]);
    IAccessible* client = nullptr;
    if (const HRESULT result = AccessibleObjectFromWindow(top, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                          reinterpret_cast<void**>(&client));
        FAILED(result)) {
        std::fprintf(stderr, "no accessible object for the window: 0x%08lx\n", static_cast<unsigned long>(result));
        return 3;
    }
    print(factsOf(client), 0);
    walk(client, top, 1);
    client->Release();
    CoUninitialize();
    return 0;
}
