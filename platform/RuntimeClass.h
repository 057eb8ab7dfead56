// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

class CCmdTarget;

// A class record from which the layer creates an object of a class it does not know.
struct CRuntimeClass {
    const char* m_lpszClassName;
    CCmdTarget* (*m_pfnCreateObject)();
    CCmdTarget* CreateObject() const { return m_pfnCreateObject(); }
};

#define DECLARE_DYNCREATE(theClass)                                                                \
public:                                                                                            \
    static const CRuntimeClass class##theClass;                                                    \
    static CCmdTarget* CreateObject();

#define IMPLEMENT_DYNCREATE(theClass)                                                              \
    CCmdTarget* theClass::CreateObject() {                                                         \
        return new theClass;                                                                       \
    }                                                                                              \
    const CRuntimeClass theClass::class##theClass = {#theClass, &theClass::CreateObject};

#define RUNTIME_CLASS(theClass) (&theClass::class##theClass)
