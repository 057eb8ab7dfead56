// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#pragma once

#include "CmdTarget.h"
#include "RuntimeClass.h"

#include <string>
#include <vector>

class CView;
class CFrameWnd;

// The archive a document is serialised through; this layer never reads or writes one.
class CArchive {
public:
    explicit CArchive(bool storing) : m_bStoring(storing) {}
    bool IsStoring() const { return m_bStoring; }

private:
    bool m_bStoring;
};

using POSITION = std::size_t; // 0 is the end of a list

class CDocument : public CCmdTarget {
public:
    ~CDocument() override = default;

    virtual bool OnNewDocument();
    // The framework's opening of a file: serialisation, then the file's name as the title.
    virtual bool OnOpenDocument(const std::wstring& path);
    virtual void Serialize(CArchive& archive);

    // Whether the document changed since it was opened or saved.
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    bool IsModified() const { return m_bModified; }

    virtual void SetTitle(const std::wstring& title);
    const std::wstring& GetTitle() const { return m_strTitle; }

    // Every view but sender repaints.
    void UpdateAllViews(CView* sender, long hint = 0, CCmdTarget* hintObject = nullptr);
    POSITION GetFirstViewPosition() const { return m_views.empty() ? 0 : 1; }
    CView* GetNextView(POSITION& position) const;

    void AddView(CView* view);
    void RemoveView(CView* view);

private:
    std::wstring m_strTitle;
    std::vector<CView*> m_views;
    bool m_bModified = false;
};
