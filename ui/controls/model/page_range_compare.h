// The order of list cells that hold page-range texts ("1-3,5"): the texts
// are read as normalised page-range lists and compared range by range, a
// range before another when it starts earlier, or starts with it and ends
// earlier; a list that is the start of another sorts first.
#pragma once

#include "ui/controls/model/list_types.h"

namespace kestrum {

class PageRangeColumnCompare : public DwCcListCompareFunction {
public:
    // True when a's pages sort before b's; the list turns the order round
    // for a descending sort itself.
    bool operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool descending) override;
};

}  // namespace kestrum
