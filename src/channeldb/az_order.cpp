#include "channeldb/az_order.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

namespace tt {

namespace {

// Keys compare as unsigned bytes, a shorter key before any longer one it starts.
bool keyLess(const std::string& a, const std::string& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
    return c != 0 ? c < 0 : a.size() < b.size();
}

// Dense ranks: equal keys share a rank, a greater key has a greater rank.
std::vector<int> keyRanks(const std::vector<std::string>& keys)
{
    std::vector<std::size_t> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), std::size_t{0});
    std::sort(byKey.begin(), byKey.end(),
              [&](std::size_t a, std::size_t b) { return keyLess(keys[a], keys[b]); });
    std::vector<int> rank(keys.size());
    int current = 0;
    for (std::size_t i = 0; i < byKey.size(); ++i) {
        if (i > 0 && keyLess(keys[byKey[i - 1]], keys[byKey[i]]))
            ++current;
        rank[byKey[i]] = current;
    }
    return rank;
}

// A tournament tree over row positions holding, per node, the first row of its span with
// the greatest rank (-1 when every row of the span is already sorted away).
class FirstMaxTree
{
public:
    explicit FirstMaxTree(const std::vector<int>& ranks) : m_ranks(ranks)
    {
        while (m_leaves < ranks.size())
            m_leaves *= 2;
        m_node.assign(2 * m_leaves, -1);
        for (std::size_t i = 0; i < ranks.size(); ++i)
            m_node[m_leaves + i] = static_cast<int>(i);
        for (std::size_t i = m_leaves; i-- > 1;)
            m_node[i] = better(m_node[2 * i], m_node[2 * i + 1]);
    }

    int first() const { return m_node[1]; }

    void swapRows(std::size_t a, std::size_t b)
    {
        std::swap(m_ranks[a], m_ranks[b]);
        refresh(a);
        refresh(b);
    }

    void remove(std::size_t row)
    {
        m_node[m_leaves + row] = -1;
        refresh(row);
    }

private:
    // The left argument always covers earlier rows, so a tie keeps it.
    int better(int left, int right) const
    {
        if (left < 0)
            return right;
        if (right < 0)
            return left;
        return m_ranks[static_cast<std::size_t>(right)] > m_ranks[static_cast<std::size_t>(left)]
                   ? right
                   : left;
    }

    void refresh(std::size_t row)
    {
        for (std::size_t i = (m_leaves + row) / 2; i >= 1; i /= 2)
            m_node[i] = better(m_node[2 * i], m_node[2 * i + 1]);
    }

    std::vector<int> m_ranks;
    std::size_t m_leaves = 1;
    std::vector<int> m_node;
};

} // namespace

std::string azSortKey(std::string_view storedName)
{
    const auto end = storedName.find('\0');
    std::string key(storedName.substr(0, end));
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

std::vector<std::size_t> azOrder(const std::vector<std::string>& keys)
{
    std::vector<std::size_t> rows(keys.size());
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    if (keys.size() < 2)
        return rows;
    FirstMaxTree tree(keyRanks(keys));
    for (std::size_t end = keys.size() - 1; end >= 1; --end) {
        const auto best = static_cast<std::size_t>(tree.first());
        if (best != end) {
            std::swap(rows[best], rows[end]);
            tree.swapRows(best, end);
        }
        tree.remove(end);
    }
    return rows;
}

std::vector<std::size_t> azOrderBySelectionSort(const std::vector<std::string>& keys)
{
    std::vector<std::size_t> rows(keys.size());
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    for (std::size_t end = keys.size(); end-- > 1;) {
        std::size_t best = 0;
        for (std::size_t i = 1; i <= end; ++i) {
            if (keyLess(keys[rows[best]], keys[rows[i]]))
                best = i;
        }
        if (best != end)
            std::swap(rows[best], rows[end]);
    }
    return rows;
}

} // namespace tt
