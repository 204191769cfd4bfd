/*
 * Stores each database change as a Step that holds only the differing byte spans of the three
 * images, before and after, plus the extras when they changed. record appends a step and drops the
 * redo tail and any steps past the limits. undo and redo move m_applied and copy one half of the
 * stored bytes back into the document. Every step carries fresh state numbers, so markClean and
 * isClean can tell whether the current state is the receiver's, whichever way undo and redo have
 * gone.
 */
#include "app/undo_stack.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tt {

namespace {

// Differences closer than this are kept as one range: a range header costs about as much.
constexpr std::size_t kJoinGap = 16;
// Equal blocks of this size are skipped with one memcmp. Blocks start wherever the scan stands,
// not at fixed offsets.
constexpr std::size_t kBlock = 64;

std::array<const Image*, 3> imagesOf(const UndoDocument& d)
{
    return {&d.images.chdata, &d.images.chidx, &d.images.menudata};
}

std::array<Image*, 3> imagesOf(UndoDocument& d)
{
    return {&d.images.chdata, &d.images.chidx, &d.images.menudata};
}

// The [begin, end) spans where a and b differ, near ones joined.
std::vector<std::pair<std::size_t, std::size_t>> differences(const Image& a, const Image& b)
{
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    // Only the common length is compared, and range offsets stay inside both images.
    const std::size_t size = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < size) {
        // Equal blocks are skipped whole; the images are mostly unchanged.
        if (i + kBlock <= size && std::memcmp(a.data() + i, b.data() + i, kBlock) == 0) {
            i += kBlock;
            continue;
        }
        if (a[i] == b[i]) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < size && a[end] != b[end])
            ++end;
        // Example: differences at [10,12) and then at 20 give a gap of 8 ≤ 16, so the span widens
        // to [10,21). The equal bytes in between are stored too.
        if (!spans.empty() && i - spans.back().second <= kJoinGap)
            spans.back().second = end;
        else
            spans.emplace_back(i, end);
        i = end;
    }
    return spans;
}

std::size_t extrasCost(const std::optional<DatabaseExtras>& extras)
{
    if (!extras)
        return 0;
    std::size_t cost = sizeof(DatabaseExtras) + extras->pin.capacity() + extras->address.capacity();
    for (const auto& sat : extras->satList)
        cost += sizeof(sat) + sat.name.capacity();
    for (const auto& cas : extras->casList)
        cost += sizeof(cas) + cas.name.capacity();
    return cost;
}

} // namespace

const char* undoKindName(UndoKind kind)
{
    switch (kind) {
    case UndoKind::Move:
        return "move";
    case UndoKind::Delete:
        return "delete";
    case UndoKind::EditorSession:
        return "edit";
    case UndoKind::Import:
        return "import";
    case UndoKind::Download:
        return "download";
    case UndoKind::ApplyOrder:
        return "apply order";
    case UndoKind::TransponderUpdate:
        return "update transponders";
    case UndoKind::DeleteDuplicates:
        return "delete duplicates";
    case UndoKind::Restore:
        return "restore";
    case UndoKind::AddChannels:
        return "add channels";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

bool UndoStack::record(UndoKind kind, const UndoDocument& before, const UndoDocument& after,
                       UndoView view)
{
    Step step;
    step.kind = kind;
    const auto from = imagesOf(before);
    const auto to = imagesOf(after);
    std::size_t total = 0;
    // A first pass collects the spans and their total length, so the byte buffer is reserved once
    // at twice that size.
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> spans;
    for (std::size_t k = 0; k < from.size(); ++k) {
        spans.push_back(differences(*from[k], *to[k]));
        for (const auto& [b, e] : spans.back())
            total += e - b;
    }
    step.bytes.reserve(2 * total);
    for (std::size_t k = 0; k < from.size(); ++k) {
        for (const auto& [b, e] : spans[k]) {
            step.ranges.push_back({static_cast<std::uint8_t>(k), static_cast<std::uint32_t>(b),
                                   static_cast<std::uint32_t>(e - b)});
            step.bytes.insert(step.bytes.end(), from[k]->begin() + static_cast<long>(b),
                              from[k]->begin() + static_cast<long>(e));
            step.bytes.insert(step.bytes.end(), to[k]->begin() + static_cast<long>(b),
                              to[k]->begin() + static_cast<long>(e));
        }
    }
    // Extras are kept only when they differ. A set extrasBefore is what marks a step that carries
    // extras.
    if (before.extras != after.extras) {
        step.extrasBefore = before.extras;
        step.extrasAfter = after.extras;
    }
    if (step.ranges.empty() && !step.extrasBefore)
        return false;
    step.ranges.shrink_to_fit();
    step.view = std::move(view);
    // The cost counts the step itself plus the heap capacity of its vectors and strings. m_bytes
    // sums these costs for the memory limit.
    step.cost = sizeof(Step) + step.ranges.capacity() * sizeof(Range) + step.bytes.capacity() +
                step.view.selection.capacity() * sizeof(int) + extrasCost(step.extrasBefore) +
                extrasCost(step.extrasAfter);

    // A new step makes the undone ones unreachable.
    while (m_steps.size() > m_applied) {
        m_bytes -= m_steps.back().cost;
        m_steps.pop_back();
    }
    // Each recorded step gets a new state number, so a state that was undone and then replaced by
    // a new step can never compare equal to m_clean again.
    step.fromState = m_state;
    step.toState = ++m_nextState;
    m_state = step.toState;
    m_bytes += step.cost;
    m_steps.push_back(std::move(step));
    m_applied = m_steps.size();
    // A single step whose cost is above maxBytes is dropped as well. record still returns true,
    // with an empty stack.
    while (!m_steps.empty() && (m_steps.size() > m_limits.maxSteps || m_bytes > m_limits.maxBytes))
        dropOldest();
    return true;
}

void UndoStack::dropOldest()
{
    m_bytes -= m_steps.front().cost;
    m_steps.pop_front();
    --m_applied;
}

std::optional<UndoKind> UndoStack::undoKind() const
{
    if (!canUndo())
        return std::nullopt;
    return m_steps[m_applied - 1].kind;
}

std::optional<UndoKind> UndoStack::redoKind() const
{
    if (!canRedo())
        return std::nullopt;
    return m_steps[m_applied].kind;
}

std::string UndoStack::undoText() const
{
    const auto kind = undoKind();
    return kind ? std::string("Undo ") + undoKindName(*kind) : std::string("Undo");
}

std::string UndoStack::redoText() const
{
    const auto kind = redoKind();
    return kind ? std::string("Redo ") + undoKindName(*kind) : std::string("Redo");
}

void UndoStack::apply(const Step& step, UndoDocument& document, bool forward)
{
    const auto images = imagesOf(document);
    std::size_t at = 0;
    for (const auto& range : step.ranges) {
        // Each range occupies 2 × length bytes: the before half first, then the after half.
        // forward picks the after half.
        const std::uint8_t* source = step.bytes.data() + at + (forward ? range.length : 0);
        std::memcpy(images[range.image]->data() + range.offset, source, range.length);
        at += 2 * std::size_t{range.length};
    }
    if (step.extrasBefore)
        document.extras = forward ? *step.extrasAfter : *step.extrasBefore;
}

std::optional<UndoView> UndoStack::undo(UndoDocument& document)
{
    if (!canUndo())
        return std::nullopt;
    // Pre-decrement makes the index that of the last done step. redo's post-increment takes the
    // first undone one.
    const Step& step = m_steps[--m_applied];
    apply(step, document, false);
    m_state = step.fromState;
    return step.view;
}

std::optional<UndoView> UndoStack::redo(UndoDocument& document)
{
    if (!canRedo())
        return std::nullopt;
    const Step& step = m_steps[m_applied++];
    apply(step, document, true);
    m_state = step.toState;
    return step.view;
}

void UndoStack::clear()
{
    m_steps.clear();
    m_applied = 0;
    m_bytes = 0;
    // After clear the state is new and m_clean is -1. State numbers start at 0 and only grow, so
    // isClean stays false until markClean.
    m_state = ++m_nextState;
    m_clean = -1;
}

} // namespace tt
