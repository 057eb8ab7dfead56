// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "AfxTypes.h"
#include "RuntimeClass.h"

#include <memory>
#include <string>

class CDocument;
class CFrameWnd;

// Ties one document class, one frame class and one view class to a resource id, and makes the
// one document, frame and view of a single-document program.
class CSingleDocTemplate {
public:
    CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                       const CRuntimeClass* frameClass, const CRuntimeClass* viewClass);
    ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    // Makes the document, frame and view the first time; null path: a new document, else the
    // document opens the file. Null when the frame cannot be created.
    CDocument* OpenDocumentFile(const std::wstring* path);

    CDocument* GetDocument() const { return m_pDocument.get(); }

private:
    bool CreateDocumentAndFrame();

    UINT m_nResourceId;
    const CRuntimeClass* m_pDocumentClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::unique_ptr<CDocument> m_pDocument;
    std::unique_ptr<CFrameWnd> m_pFrame; // destroyed before the document its view shows
};
