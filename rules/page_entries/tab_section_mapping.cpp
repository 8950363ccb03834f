/*
 * Fits a list of one-page tab entries to a new set of section pages, reusing existing entries
 * before making new ones. The wanted ranges become a sorted page list; equal counts are paired by
 * position, while unequal counts go through a matcher that moves one entry at a time onto a free
 * page. Entries then left on no wanted page are erased, or pages still free get new entries. Both
 * lists must be sorted before the matching starts.
 */
#include "rules/page_entries/tab_section_mapping.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include "rules/page_entries/tab_entry_rows.h"

using settings::PageException;
using settings::PageExceptionList;

namespace rules {

namespace {

using Pages = std::vector<std::uint16_t>;

// The counter is wider than a page number, so a range ending at 65535 still ends instead of
// wrapping to 0. A range whose first page lies past its last adds nothing.
Pages ExpandPages(const settings::PageRangeList& list) {
    Pages pages;
    for (const settings::PageRange& range : list.ranges)
        for (std::uint32_t page = range.first; page <= range.last; ++page)
            pages.push_back(static_cast<std::uint16_t>(page));
    if (pages.size() >= 2) std::sort(pages.begin(), pages.end());
    return pages;
}

void PutOnPage(PageException& entry, std::uint16_t page) { entry.pages.ranges = {settings::PageRange{page, page}}; }

PageException NewTabEntry(std::uint16_t page) {
    PageException entry;
    entry.kind = settings::kTabSheetKind;
    PutOnPage(entry, page);
    return entry;
}

double MeanPage(double sum, std::size_t count) { return count == 0 ? 0.0 : sum / static_cast<double>(count); }

// The entries still to place and the section pages still to fill. A page
// is taken once an entry stands on it that the new sections keep.
class SectionMatcher {
public:
    // `sections` must be sorted for the binary search, and it is kept by reference, so it has to
    // outlive the matcher. The means are taken once and do not follow later moves, so the search
    // keeps one direction for the whole run.
    SectionMatcher(PageExceptionList& entries, const Pages& sections) : entries_(entries), sections_(sections) {
        double oldSum = 0;
        for (const PageException& entry : entries.entries) {
            const std::uint16_t page = FirstPage(entry);
            const bool kept = std::binary_search(sections.begin(), sections.end(), page);
            taken_[page] = kept;
            if (!kept) ++unmatched_;
            oldSum += page;
        }
        double newSum = 0;
        for (std::uint16_t page : sections) newSum += page;
        meanOld_ = MeanPage(oldSum, entries.entries.size());
        meanNew_ = MeanPage(newSum, sections.size());
    }

    void Run() {
        const bool shrink = sections_.size() < entries_.entries.size();
        // When shrinking it is enough that the new pages are filled; when growing, the old entries
        // must all find a page. Entries 2, 5, 9 with pages 5, 10: 5 stays, one move fills 10, and
        // the entry left over is erased.
        while (shrink ? MatchedCount() < sections_.size() : unmatched_ > 0)
            if (!MoveBestCandidate()) break;
        if (shrink) {
            std::erase_if(entries_.entries, [this](const PageException& entry) { return !Taken(FirstPage(entry)); });
            return;
        }
        for (std::uint16_t page : sections_)
            if (!Taken(page)) entries_.entries.push_back(NewTabEntry(page));
        entries_.Sort();
    }

private:
    struct Candidate {
        std::uint16_t newPage = 0;
        std::uint16_t oldPage = 0;
        int distance = std::numeric_limits<int>::max();
        PageException* entry = nullptr;

        bool Found() const { return newPage != 0 && oldPage != 0 && entry != nullptr; }
    };

    std::size_t MatchedCount() const { return entries_.entries.size() - unmatched_; }

    bool Taken(std::uint16_t page) const {
        const auto found = taken_.find(page);
        return found != taken_.end() && found->second;
    }

    // With the new pages lying higher on average the last nearer pair found
    // wins; with them lower the first free page takes its nearest entry;
    // with equal means the nearest pair overall.
    Candidate FindCandidate() {
        Candidate best;
        for (std::uint16_t section : sections_) {
            if (Taken(section)) continue;
            for (PageException& entry : entries_.entries) {
                const std::uint16_t page = FirstPage(entry);
                if (Taken(page)) continue;
                const int distance = std::abs(int{page} - int{section});
                // Page 0 stands for "nothing found yet". The strict comparison lets the earlier
                // pair win a tie.
                if (best.newPage == 0 || best.oldPage == 0 || distance < best.distance) {
                    best = {section, page, distance, &entry};
                    // Ends only the entry loop; a later page may still win with a smaller
                    // distance. Entries 1, 4 and pages 6, 8, 9: 6 takes 1 (distance 5), then 8
                    // takes 4 (distance 4), so 4 moves to 8 first.
                    if (meanNew_ > meanOld_) break;
                }
            }
            if (meanOld_ > meanNew_ && best.newPage != 0 && best.oldPage != 0) break;
        }
        return best;
    }

    bool MoveBestCandidate() {
        const Candidate best = FindCandidate();
        if (!best.Found()) return false;
        // The candidate points into the entry vector, so it is used before the sort below can move
        // the entries.
        PutOnPage(*best.entry, best.newPage);
        taken_[best.newPage] = true;
        taken_.erase(best.oldPage);
        --unmatched_;
        entries_.Sort();
        return true;
    }

    PageExceptionList& entries_;
    const Pages& sections_;
    std::map<std::uint16_t, bool> taken_;
    std::size_t unmatched_ = 0;
    double meanOld_ = 0;
    double meanNew_ = 0;
};

}  // namespace

void ApplySections(PageExceptionList& entries, const settings::PageRangeList& pages) {
    const Pages sections = ExpandPages(pages);
    entries.Sort();
    if (sections.size() == entries.entries.size()) {
        auto section = sections.begin();
        for (PageException& entry : entries.entries) PutOnPage(entry, *section++);
        return;
    }
    SectionMatcher(entries, sections).Run();
}

}  // namespace rules
