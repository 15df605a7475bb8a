/*
 * Changes groups of cells as commands: placing a shape, previewing it, previewing completed lines,
 * darkening an area and clearing. The placing and preview commands check the whole group before
 * touching a cell, so a refused Execute leaves the board unchanged. The line preview and the clear
 * record what they overwrite for Undo, whereas the drag preview and the darkening simply reset the
 * cells.
 */
#include "engine/core/Debug.h"
#include "game/board/CanMergeColorCommand.h"
#include "game/board/ClearCommand.h"
#include "game/board/ColorAndDarkCommand.h"
#include "game/board/DarkCommand.h"
#include "game/board/PutCommand.h"

namespace UIScripts::Game {

namespace {

// A missing cell counts as used, which lets the callers dereference each handle once this has
// returned false. An empty list gives false, hence the separate test in PutCommand.
bool AnyUsed(const std::vector<engine::Handle<Grid>>& grids) {
    for (const auto& g : grids)
        if (!g || g->IsUse()) return true;
    return false;
}

} // namespace

bool PutCommand::Execute() {
    if (_grids.empty() || AnyUsed(_grids)) return false;
    for (const auto& g : _grids) {
        g->SetColor(_color);
        g->SetIsUse(true);
    }
    return true;
}

bool ColorAndDarkCommand::Execute() {
    if (AnyUsed(_grids)) return false;
    for (const auto& g : _grids) {
        g->SetDark(true);
        g->SetColor(_color);
        g->SetIsUse(true);
    }
    return true;
}

// Resets the cells whatever Execute returned, so call it only after an Execute that succeeded;
// otherwise occupied cells would be emptied.
bool ColorAndDarkCommand::Undo() {
    for (const auto& g : _grids) {
        if (!g) continue;
        g->SetDark(false);
        g->SetColor(GridColor::Empty);
        g->SetIsUse(false);
    }
    return true;
}

bool CanMergeColorCommand::Execute() {
    // Dropping the old record first means that a refused Execute leaves Undo nothing to restore.
    _lastColors.clear();
    for (const auto& g : _grids)
        if (!g || !g->IsUse()) return false;
    for (const auto& g : _grids) {
        // The cells must be distinct and not already previewed, or the preview colour would be
        // recorded as a cell's own.
        _lastColors.emplace_back(g, g->Color());
        g->SetColor(_color);
    }
    return true;
}

bool CanMergeColorCommand::Undo() {
    if (_lastColors.empty()) return false;
    for (const auto& [g, colour] : _lastColors)
        if (g) g->SetColor(colour);
    _lastColors.clear();
    return true;
}

bool DarkCommand::Execute() {
    for (const auto& g : _grids)
        if (g) g->SetDark(true);
    return true;
}

bool DarkCommand::Undo() {
    for (const auto& g : _grids)
        if (g) g->SetDark(false);
    return true;
}

ClearCommand::ClearCommand(std::vector<engine::Handle<Grid>> grids, bool ani,
                           engine::Handle<engine::MonoBehaviour> routineHost)
    : _grids(std::move(grids)), _ani(ani), _host(routineHost) {}

bool ClearCommand::Execute() {
    // A fresh record, so that a clear still running from an earlier Execute keeps its own.
    _records = std::make_shared<Records>();
    for (const auto& g : _grids) {
        if (!g) continue;
        _records->lastUse.emplace_back(g, g->IsUse());
        g->SetIsUse(false);
        g->SetTip(false);
        g->SetDark(false);
    }
    engine::MonoBehaviour* host = _host.Get();
    if (_ani && !(host && host->gameObject()->activeInHierarchy())) {
        engine::Debug::LogError(
            "ClearCommand: no active routine host; the cells are cleared at once");
        _ani = false;
    }
    if (!_ani) {
        for (const auto& g : _grids) {
            if (!g) continue;
            _records->lastColor.emplace_back(g, g->Color());
            g->SetColor(GridColor::Empty);
            g->SetBomb(0);
        }
        return true;
    }
    host->StartCoroutine(Clearing(_grids, _records));
    return true;
}

// Both arguments are taken by value, so the routine keeps its cells and record after the command
// is gone. A hundred cells take about 100 * 0.03 = 3 s.
engine::IEnumerator ClearCommand::Clearing(std::vector<engine::Handle<Grid>> grids,
                                           std::shared_ptr<Records> records) {
    for (const auto& handle : grids) {
        if (!handle) continue;
        records->lastColor.emplace_back(handle, handle->Color());
        co_await engine::WaitForSeconds(kStepSeconds);
        // The cell may have been destroyed or used again during the wait, so both are tested anew.
        Grid* g = handle.Get();
        if (!g || g->IsUse()) continue;
        g->Clear();
        g->SetBomb(0);
    }
}

bool ClearCommand::Undo() {
    if (_records->lastColor.empty() || _records->lastUse.empty()) return false;
    for (const auto& [g, colour] : _records->lastColor)
        if (g) g->SetColor(colour);
    // Restoring the used flags also makes a clear that is still running pass over those cells.
    for (const auto& [g, used] : _records->lastUse)
        if (g) g->SetIsUse(used);
    _records->lastColor.clear();
    _records->lastUse.clear();
    return true;
}

} // namespace UIScripts::Game
