// The recent pictures of every preview kind, keyed by the bytes of the
// settings they depend on, so that a picture is composed once per key and a
// repaint costs a few key comparisons. Two forms: the plain cache holds the
// pictures; the scaled cache also holds each picture fitted into the sizes
// asked for. Both keep at most 20 entries, the oldest at the front; a hit
// moves its entry to the newest place. The caches are library-wide and
// used on the user-interface thread only.
#pragma once

#include <wx/image.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>

#include "ui/preview/image_operations.h"
#include "ui/preview/preview_keys.h"

namespace kestrum {

inline constexpr std::size_t kMaxPreviewEntries = 20;
inline constexpr std::size_t kMaxScaledVariants = 20;

// What a cache stores in place of an empty picture: one transparent white
// pixel, so that a key whose picture failed is found again and not retried.
wxImage PlaceholderPicture();

// The queue both cache forms share: entries with a `key` member.
template <class Entry, class Key, class Equal>
class PreviewEntryQueue {
public:
    // The index (0 = oldest) of the newest entry whose key is equal, or -1.
    int Find(const Key& key) const {
        for (std::size_t i = entries_.size(); i-- > 0;)
            if (Equal()(entries_[i].key, key)) return static_cast<int>(i);
        return -1;
    }

    std::size_t Count() const { return entries_.size(); }

protected:
    // Exchanges the entry with the newest one; false for a bad index.
    bool MoveToNewest(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return false;
        std::swap(entries_[static_cast<std::size_t>(index)], entries_.back());
        return true;
    }

    // Appends the entry, removing the oldest when there are too many.
    Entry& Append(Entry entry) {
        entries_.push_back(std::move(entry));
        if (entries_.size() > kMaxPreviewEntries) entries_.pop_front();
        return entries_.back();
    }

    std::deque<Entry> entries_;
};

template <class Key>
struct PlainPreviewEntry {
    wxImage image;
    Key key;
};

template <class Key, class Equal = std::equal_to<Key>>
class PreviewImageCache : public PreviewEntryQueue<PlainPreviewEntry<Key>, Key, Equal> {
public:
    // The picture of the entry, which becomes the newest; empty for a bad index.
    wxImage Get(int index) {
        if (!this->MoveToNewest(index)) return wxImage();
        return this->entries_.back().image;
    }

    // Stores the picture (an empty one as the placeholder) as the newest entry.
    wxImage Add(const wxImage& image, const Key& key) {
        return this->Append({image.IsOk() ? image : PlaceholderPicture(), key}).image;
    }
};

template <class Key>
struct ScaledPreviewEntry {
    wxImage image;
    Key key;
    std::deque<wxImage> variants;  // the picture fitted into sizes asked for, oldest first
};

template <class Key, class Equal = std::equal_to<Key>>
class ScaledPreviewCache : public PreviewEntryQueue<ScaledPreviewEntry<Key>, Key, Equal> {
public:
    // The entry's picture fitted into the size; the entry becomes the newest.
    // Empty for a bad index.
    wxImage GetScaled(int index, const wxSize& size) {
        if (!this->MoveToNewest(index)) return wxImage();
        return VariantFor(this->entries_.back(), size);
    }

    // Stores the picture (an empty one as the placeholder) with its first
    // variant and returns that variant.
    wxImage AddScaled(const wxImage& image, const Key& key, const wxSize& size) {
        ScaledPreviewEntry<Key> entry{image.IsOk() ? image : PlaceholderPicture(), key, {}};
        AddVariant(entry, size);
        const ScaledPreviewEntry<Key>& stored = this->Append(std::move(entry));
        return stored.variants.empty() ? wxImage() : stored.variants.back();
    }

    std::size_t VariantCount(std::size_t index) const { return this->entries_[index].variants.size(); }

private:
    static wxImage VariantFor(ScaledPreviewEntry<Key>& entry, const wxSize& size) {
        const wxSize fitted = FitSize(entry.image, size);
        for (const wxImage& variant : entry.variants)
            if (variant.GetWidth() == fitted.x && variant.GetHeight() == fitted.y) return variant;
        return AddVariant(entry, size);
    }

    static wxImage AddVariant(ScaledPreviewEntry<Key>& entry, const wxSize& size) {
        entry.variants.push_back(ScaleImageToFit(entry.image, size));
        if (entry.variants.size() > kMaxScaledVariants) entry.variants.pop_front();
        return entry.variants.back();
    }
};

struct ShiftingKeysEquality {
    bool operator()(const ShiftingPreviewKey& a, const ShiftingPreviewKey& b) const noexcept {
        return ShiftingKeysEqual(a, b);
    }
};

using PrintPreviewCacheType = ScaledPreviewCache<PrintPreviewKey>;
using FoldPreviewCacheType = PreviewImageCache<FoldPreviewKey>;
using CollatePreviewCacheType = PreviewImageCache<CollatePreviewKey>;
using ShiftingPreviewCacheType = ScaledPreviewCache<ShiftingPreviewKey, ShiftingKeysEquality>;
using PrintPositionPreviewCacheType = ScaledPreviewCache<PrintPositionPreviewKey>;
using FormsPreviewCacheType = PreviewImageCache<FormsPreviewKey>;
using CoverPreviewCacheType = PreviewImageCache<CoverPreviewKey>;
using PerfectBindingPreviewCacheType = PreviewImageCache<PerfectBindingPreviewKey>;

// The library's caches, one per kind, alive while the library is loaded.
PrintPreviewCacheType& PrintPreviewCache();
FoldPreviewCacheType& FoldPreviewCache();
CollatePreviewCacheType& CollatePreviewCache();
ShiftingPreviewCacheType& ShiftingPreviewCache();
PrintPositionPreviewCacheType& PrintPositionPreviewCache();
FormsPreviewCacheType& FormsPreviewCache();
CoverPreviewCacheType& CoverPreviewCache();
PerfectBindingPreviewCacheType& PerfectBindingPreviewCache();

// The cached picture of the key, composed and stored first when the cache
// has none.
template <class Cache, class Key, class Compose>
wxImage CachedPicture(Cache& cache, const Key& key, Compose compose) {
    const int index = cache.Find(key);
    return index >= 0 ? cache.Get(index) : cache.Add(compose(), key);
}

// The same for a scaled cache: the picture fitted into the size.
template <class Cache, class Key, class Compose>
wxImage CachedScaledPicture(Cache& cache, const Key& key, const wxSize& size, Compose compose) {
    const int index = cache.Find(key);
    return index >= 0 ? cache.GetScaled(index, size) : cache.AddScaled(compose(), key, size);
}

// The composed pictures of the numbers of two or more digits, never trimmed.
class NumberImageStore {
public:
    // The image stored for the number; an empty one is stored first when
    // there is none, for the caller to compose into.
    wxImage& ImageFor(std::uint64_t number) { return images_[number]; }
    bool Holds(std::uint64_t number) const { return images_.count(number) != 0; }

private:
    std::map<std::uint64_t, wxImage> images_;
};

NumberImageStore& NumberImageCache();

}  // namespace kestrum
