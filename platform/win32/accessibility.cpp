/*
 * Subclasses a control so that its WM_GETOBJECT for the client area returns the system's standard
 * accessible object wrapped in AccessibleControl. For questions about the control itself, the
 * wrapper asks the AccessibleSource for fresh facts on each name, value, description, role and
 * state query. It falls back to the standard object when a fact is empty or zero, when the source
 * declines, or when the window no longer exists. Every other IAccessible and IDispatch call is
 * passed straight to the standard object. The source is held only by reference, so it has to
 * outlive the window it describes.
 */
#include "platform/win32/accessibility.h"

#include <commctrl.h>
#include <oleacc.h>

namespace {

constexpr UINT_PTR kSubclassId = 0x4f41; // any value unique among a control's subclasses

// Only a VT_I4 CHILDID_SELF asks about the control itself. A child id or another variant type
// always goes to the standard object.
bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT answer(const std::wstring& text, BSTR* out)
{
    if (!out)
        return E_INVALIDARG;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // A null BSTR stands for an empty string, so empty text succeeds even with nothing allocated.
    // A null result for non-empty text means the allocation failed.
    return *out || text.empty() ? S_OK : E_OUTOFMEMORY;
}

// The standard proxy of one control's client area with the source's facts
// laid over it; everything the facts do not say is the proxy's answer.
class AccessibleControl final : public IAccessible {
public:
    // Takes over the caller's reference to `standard`, which the destructor releases.
    AccessibleControl(HWND window, const AccessibleSource& source, IAccessible* standard)
        : m_window(window), m_source(source), m_standard(standard)
    {
    }
    ~AccessibleControl() { m_standard->Release(); }

    // IUnknown: the interfaces the proxy has besides these (the children's
    // enumeration, the window) are the proxy's own.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (!out)
            return E_POINTER;
        // These three interfaces answer as the wrapper itself. Any other interface is asked of the
        // standard object.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return m_standard->QueryInterface(iid, out);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = InterlockedDecrement(&m_references);
        // The last release deletes the wrapper, and its destructor releases the standard object
        // with it.
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return m_standard->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return m_standard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return m_standard->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override
    {
        return m_standard->Invoke(id, iid, locale, flags, parameters, result, exception, argumentError);
    }

    // IAccessible: what the facts say about the control itself.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        // An empty name counts as none, so the proxy's own name is used instead.
        return textAnswer(child, name, [](const AccessibleFacts& f) { return f.name.empty() ? nullptr : &f.name; },
                          [&] { return m_standard->get_accName(child, name); });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        // The value is chosen by hasValue rather than by emptiness, so an empty value can still
        // replace the proxy's.
        return textAnswer(child, value, [](const AccessibleFacts& f) { return f.hasValue ? &f.value : nullptr; },
                          [&] { return m_standard->get_accValue(child, value); });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return textAnswer(child, description,
                          [](const AccessibleFacts& f) { return f.description.empty() ? nullptr : &f.description; },
                          [&] { return m_standard->get_accDescription(child, description); });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        AccessibleFacts facts;
        // A zero role leaves the proxy's role. The null check on `role` comes only after the facts
        // match, so a null pointer without facts is still answered by the proxy.
        if (isSelf(child) && factsFor(facts) && facts.role != 0) {
            if (!role)
                return E_INVALIDARG;
            VariantInit(role);
            role->vt = VT_I4;
            role->lVal = facts.role;
            return S_OK;
        }
        return m_standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // The proxy answers first, and the facts only adjust its bits. Removed states are cleared
        // before added ones are set, so a bit in both ends up set. For example, proxy 0x41 with
        // removed 0x01 and added 0x100 gives 0x140. A failed or non-VT_I4 answer is returned
        // untouched.
        const HRESULT result = m_standard->get_accState(child, state);
        AccessibleFacts facts;
        if (SUCCEEDED(result) && state->vt == VT_I4 && isSelf(child) && factsFor(facts))
            state->lVal = (state->lVal & ~facts.removedStates) | facts.addedStates;
        return result;
    }

    // IAccessible: the rest is the proxy's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return m_standard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return m_standard->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        return m_standard->get_accChild(child, out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return m_standard->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return m_standard->get_accFocus(focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        return m_standard->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return m_standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return m_standard->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return m_standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return m_standard->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return m_standard->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return m_standard->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return m_standard->put_accValue(child, value);
    }

private:
    // The facts' text about the control itself where `held` finds one, else the proxy's answer.
    template <typename Held, typename Ask>
    HRESULT textAnswer(const VARIANT& child, BSTR* out, Held held, Ask ask) const
    {
        AccessibleFacts facts;
        // Facts are fetched fresh on every call. When there are no facts, or `held` finds no text
        // in them, the question falls to `ask`.
        if (isSelf(child) && factsFor(facts))
            if (const std::wstring* text = held(facts))
                return answer(*text, out);
        return ask();
    }

    // A client may keep the object after the window is gone: then the facts
    // (and the source that held them) are no longer asked.
    bool factsFor(AccessibleFacts& facts) const { return IsWindow(m_window) && m_source.accessibleFacts(m_window, facts); }

    // Starts at one, the reference of its creator, which accessibleProc gives up once
    // LresultFromObject has taken its own.
    LONG m_references = 1;
    HWND m_window;
    const AccessibleSource& m_source;
    IAccessible* m_standard;
};

LRESULT CALLBACK accessibleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    // Only client-area requests are answered here; other object ids go on to DefSubclassProc. The
    // cast compares lParam as a 32-bit value, since OBJID_CLIENT is a negative id.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        IAccessible* standard = nullptr;
        // If the standard object cannot be made, the message falls through to the default
        // handling, unwrapped.
        if (SUCCEEDED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard)))) {
            // The subclass data is the AccessibleSource's address that ServeAccessible stored.
            auto* wrapped = new AccessibleControl(window, *reinterpret_cast<const AccessibleSource*>(data), standard);
            const LRESULT result = LresultFromObject(IID_IAccessible, wParam, wrapped);
            wrapped->Release(); // the result holds its own reference
            return result;
        }
    }
    // Removed at WM_NCDESTROY, the last message a window receives, so the subclass never outlives
    // the window. The message still goes on to DefSubclassProc.
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, accessibleProc, kSubclassId);
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

void ServeAccessible(HWND window, const AccessibleSource& source)
{
    // Calling again for the same window replaces the stored source, because the procedure and id
    // are the same, rather than adding a second layer.
    SetWindowSubclass(window, accessibleProc, kSubclassId, reinterpret_cast<DWORD_PTR>(&source));
}
