#pragma once

#include "app/new_channels.h"
#include "channeldb/channel_images.h"
#include "channeldb/sat_cas_lists.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tt {

// What a step did, for the menu texts ("Undo move", ...).
enum class UndoKind {
    Move,
    Delete,
    EditorSession,
    Import,
    Download,
    ApplyOrder,
    TransponderUpdate,
    DeleteDuplicates,
    Restore,
    AddChannels
};

// "move", "delete", "edit", "import", "download", "apply order",
// "update transponders", "delete duplicates", "restore", "add channels".
const char* undoKindName(UndoKind kind);

// Where the user was when a step was made; undo and redo show it again.
struct UndoView
{
    int mode = -1;
    int category = -1;
    int entry = -1;
    std::vector<int> selection;
    int focusRow = -1;
    int topRow = 0;

    bool operator==(const UndoView&) const = default;
};

// What a download or an import replaces next to the three images.
struct DatabaseExtras
{
    SatList satList;
    CasList casList;
    std::string pin;
    std::string address;
    // Where the "new" tags come from; undo and redo bring back the tags a step cleared.
    NewChannelsTags newTags;

    bool operator==(const DatabaseExtras&) const = default;
};

// The database state a step goes from and to.
struct UndoDocument
{
    ChannelImages images;
    DatabaseExtras extras;
};

// Undo and redo of changes to the database. A step keeps only the changed byte ranges of
// the three images (before and after), so a one-channel move costs bytes; the oldest steps
// are dropped past the step or memory limit. The stack also knows which state the receiver
// holds, so the modified flag can follow undo and redo.
class UndoStack
{
public:
    struct Limits
    {
        std::size_t maxSteps = 500;
        std::size_t maxBytes = std::size_t{64} << 20;
    };

    UndoStack() = default;
    explicit UndoStack(Limits limits) : m_limits(limits) {}

    // Records the change from before to after made in view; clears what could be redone.
    // Nothing is recorded (false) when before and after are equal.
    bool record(UndoKind kind, const UndoDocument& before, const UndoDocument& after,
                UndoView view);

    bool canUndo() const { return m_applied > 0; }
    bool canRedo() const { return m_applied < m_steps.size(); }
    std::optional<UndoKind> undoKind() const;
    std::optional<UndoKind> redoKind() const;
    // "Undo move" / "Redo delete", or plain "Undo" / "Redo" with nothing to do.
    std::string undoText() const;
    std::string redoText() const;

    // Puts document back to the state before the last step and returns the step's view;
    // nullopt (document untouched) when there is nothing to undo.
    std::optional<UndoView> undo(UndoDocument& document);
    // Makes the last undone step again and returns its view.
    std::optional<UndoView> redo(UndoDocument& document);

    // The current state is the one the receiver holds (after a download or an upload).
    void markClean() { m_clean = m_state; }
    // True while the current state is the one last marked clean.
    bool isClean() const { return m_clean == m_state; }
    // Forgets every step; the current state is then not known to be the receiver's.
    void clear();

    std::size_t stepCount() const { return m_steps.size(); }
    // Bytes the steps hold, their bookkeeping included.
    std::size_t memoryBytes() const { return m_bytes; }

private:
    struct Range
    {
        std::uint8_t image = 0;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
    };
    struct Step
    {
        UndoKind kind = UndoKind::Move;
        UndoView view;
        std::vector<Range> ranges;
        // For each range its bytes before, then its bytes after.
        std::vector<std::uint8_t> bytes;
        std::optional<DatabaseExtras> extrasBefore;
        std::optional<DatabaseExtras> extrasAfter;
        long fromState = 0;
        long toState = 0;
        std::size_t cost = 0;
    };

    static void apply(const Step& step, UndoDocument& document, bool forward);
    void dropOldest();

    Limits m_limits;
    std::deque<Step> m_steps;
    // Steps [0, m_applied) are done; the rest can be redone.
    std::size_t m_applied = 0;
    std::size_t m_bytes = 0;
    long m_state = 0;
    long m_nextState = 0;
    long m_clean = 0;
};

} // namespace tt
