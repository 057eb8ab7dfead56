// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "ResourceTypes.h"

namespace {
// Keeps one program-wide pointer to a resource set it does not own; until one is set, lookups see
// an empty set, so strings come back empty.
const ResourceSet* g_resources = nullptr;
const ResourceSet kNoResources;
} // namespace

void AfxSetResources(const ResourceSet* resources) {
    g_resources = resources;
}

const ResourceSet& AfxGetResources() {
    return g_resources != nullptr ? *g_resources : kNoResources;
}

std::wstring AfxLoadString(UINT id) {
    const auto& strings = AfxGetResources().strings;
    const auto it = strings.find(id);
    return it != strings.end() ? it->second : std::wstring();
}
