// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AfxTypes.h"

#include <initializer_list>
#include <optional>
#include <vector>

// Message tables: per class, plain rows of (command id, member handler), chained to the base
// class's table. A command goes to the first table, walking from the most derived class down,
// that has a row for it.

class CCmdTarget;

// The state a command's menu item shows: whether it can be chosen, and its check mark if it has
// one.
struct CCmdUI {
    bool enabled = true;
    std::optional<bool> checked; // no check mark at all when empty

    void Enable(bool on = true) { enabled = on; }
    void SetCheck(bool on = true) { checked = on; }
};

using AFX_PMSG = void (CCmdTarget::*)();

// Notification codes: a plain command, or a control's notice to its dialog.
constexpr UINT CN_COMMAND = 0;
constexpr UINT BN_CLICKED = 0;
constexpr UINT EN_CHANGE = 0x0300;

struct AFX_MSGMAP_ENTRY {
    UINT nCode;
    UINT nID;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Where the command goes from this object; by default only to its own tables. A frame
    // overrides it to offer the command to its view, document and application too.
    virtual bool OnCmdMsg(UINT nID) { return DispatchCommand(nID); }
    // Runs this object's own handler of the command or notification, if its tables have one.
    bool DispatchCommand(UINT nID, UINT nCode = CN_COMMAND);
    bool HasCommandHandler(UINT nID, UINT nCode = CN_COMMAND) const;
    // How the menu item of the command looks now: true when this object decides it, with ui set.
    virtual bool OnUpdateCmdUI(UINT /*nID*/, CCmdUI& /*ui*/) { return false; }

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

private:
    const AFX_MSGMAP_ENTRY* FindEntry(UINT nID, UINT nCode) const;
};

// Offers the command to the own tables of each target in turn; the first with a handler runs it.
bool RouteCommand(UINT nID, std::initializer_list<CCmdTarget*> order);

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define ON_NOTIFICATION_(code, id, memberFn)                                                       \
    {static_cast<UINT>(code), static_cast<UINT>(id), static_cast<AFX_PMSG>(&ThisClass::memberFn)},
#define ON_COMMAND(id, memberFn) ON_NOTIFICATION_(CN_COMMAND, id, memberFn)
#define ON_BN_CLICKED(id, memberFn) ON_NOTIFICATION_(BN_CLICKED, id, memberFn)
#define ON_EN_CHANGE(id, memberFn) ON_NOTIFICATION_(EN_CHANGE, id, memberFn)

#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, nullptr }                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, entries};              \
    return &messageMap;                                                                            \
    }
