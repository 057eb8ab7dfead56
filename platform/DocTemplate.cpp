// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "DocTemplate.h"

#include "Document.h"
#include "FrameWnd.h"
#include "WinApp.h"

// Creates a program's document and frame from runtime classes and then opens files into that same
// document. The first OpenDocumentFile builds both, passing the view class and document to the
// frame through LoadFrame, and runs the frame's initial update once the document has its content.
// Later calls reuse the objects. The application's main window pointer is set and cleared along
// with the frame.
CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                                       const CRuntimeClass* frameClass,
                                       const CRuntimeClass* viewClass)
    : m_nResourceId(resourceId), m_pDocumentClass(documentClass), m_pFrameClass(frameClass),
      m_pViewClass(viewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    // Cleared only if it still names this frame, and before the frame is destroyed, so it is not
    // left dangling.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == m_pFrame.get()) {
        app->m_pMainWnd = nullptr;
    }
    m_pFrame.reset();
    m_pDocument.reset();
}

template <typename T> std::unique_ptr<T> CreateAs(const CRuntimeClass* runtimeClass) {
    std::unique_ptr<CCmdTarget> object(runtimeClass->CreateObject());
    // An object of the wrong class is still owned by object here and is deleted on return.
    if (auto* typed = dynamic_cast<T*>(object.get())) {
        object.release();
        return std::unique_ptr<T>(typed);
    }
    return nullptr;
}

bool CSingleDocTemplate::CreateDocumentAndFrame() {
    m_pDocument = CreateAs<CDocument>(m_pDocumentClass);
    m_pFrame = CreateAs<CFrameWnd>(m_pFrameClass);
    CCreateContext context{m_pViewClass, m_pDocument.get()};
    // The order matters: LoadFrame runs only when both objects exist.
    if (!m_pDocument || !m_pFrame || !m_pFrame->LoadFrame(m_nResourceId, &context)) {
        m_pFrame.reset();
        m_pDocument.reset();
        return false;
    }
    if (CWinApp* app = AfxGetApp()) {
        app->m_pMainWnd = m_pFrame.get();
    }
    return true;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::wstring* path) {
    const bool first = !m_pDocument;
    if (first && !CreateDocumentAndFrame()) {
        return nullptr;
    }
    if (path == nullptr) {
        if (!m_pDocument->OnNewDocument()) {
            return nullptr;
        }
    } else {
        m_pDocument->OnOpenDocument(*path); // a file it cannot open leaves it as it was
    }
    if (first) {
        m_pFrame->InitialUpdateFrame(m_pDocument.get());
    }
    return m_pDocument.get();
}
