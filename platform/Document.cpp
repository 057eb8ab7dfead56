// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

#include "Document.h"

#include "FrameWnd.h"
#include "PathText.h"
#include "View.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

// Keeps a document's title and its list of views, and passes changes on to them. A new title goes
// through each view to its parent frame, while UpdateAllViews calls the views directly. The list
// does not own the views, so a view must be removed before it is destroyed.
bool CDocument::OnNewDocument() {
    SetTitle(L"Untitled");
    return true;
}

bool CDocument::OnOpenDocument(const std::wstring& path) {
    std::ifstream file{PathFromWide(path), std::ios::binary};
    // Leaving here keeps the title and content as they were.
    if (!file) {
        return false;
    }
    CArchive archive(false);
    Serialize(archive);
    SetTitle(WideFromPath(PathFromWide(path).filename()));
    return true;
}

void CDocument::Serialize(CArchive& /*archive*/) {}

void CDocument::SetTitle(const std::wstring& title) {
    m_strTitle = title;
    for (CView* view : m_views) {
        if (CFrameWnd* frame = view->GetParentFrame()) {
            frame->OnUpdateFrameTitle();
        }
    }
}

void CDocument::UpdateAllViews(CView* sender, long hint, CCmdTarget* hintObject) {
    for (CView* view : m_views) {
        if (view != sender) {
            view->OnUpdate(sender, hint, hintObject);
        }
    }
}

CView* CDocument::GetNextView(POSITION& position) const {
    if (position == 0 || position > m_views.size()) {
        position = 0;
        return nullptr;
    }
    CView* view = m_views[position - 1];
    // A position is an index plus one: with two views, 1 becomes 2 and 2 becomes 0.
    position = position < m_views.size() ? position + 1 : 0;
    return view;
}

void CDocument::AddView(CView* view) {
    m_views.push_back(view);
}

void CDocument::RemoveView(CView* view) {
    std::erase(m_views, view);
}
