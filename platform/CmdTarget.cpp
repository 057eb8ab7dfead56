// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "CmdTarget.h"

// Looks up a command's handler in static tables linked from derived class to base, and calls it
// through a member pointer. FindEntry starts from the virtual GetMessageMap, and both
// DispatchCommand and HasCommandHandler rest on it. This root table holds only the closing row and
// names no base, which ends the walk.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, entries};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT nID, UINT nCode) const {
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn != nullptr; ++entry) {
            if (entry->nID == nID && entry->nCode == nCode) {
                return entry;
            }
        }
    }
    return nullptr;
}

bool CCmdTarget::DispatchCommand(UINT nID, UINT nCode) {
    const AFX_MSGMAP_ENTRY* entry = FindEntry(nID, nCode);
    if (entry == nullptr) {
        return false;
    }
    (this->*entry->pfn)();
    return true;
}

bool CCmdTarget::HasCommandHandler(UINT nID, UINT nCode) const {
    return FindEntry(nID, nCode) != nullptr;
}

bool RouteCommand(UINT nID, std::initializer_list<CCmdTarget*> order) {
    for (CCmdTarget* target : order) {
        // A null target is passed over, so the list may name objects that do not exist at the
        // moment.
        if (target != nullptr && target->DispatchCommand(nID)) {
            return true;
        }
    }
    return false;
}
