// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "ResourceTypes.h"

// The program's menu, accelerators, toolbar, dialogs, strings, toolbar bitmap and icon group.
const ResourceSet& TavrioResources();
