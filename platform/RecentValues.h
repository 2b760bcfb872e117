// The values made for the keys met last, the latest first: what a window draws again and
// again (its title bars' looks, its captions' layouts) comes back among a few keys, and
// making a value costs far more than finding it among them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <utility>

template <class Key, class Value> class TRecentValues {
  public:
    explicit TRecentValues(std::size_t most) : most_(most) {}

    // The value kept for `key`, made by `make()` when it is not kept; the key met longest
    // ago goes when more than `most` would be kept.
    template <class Make> const Value& Find(const Key& key, Make&& make) {
        const auto found =
            std::find_if(kept_.begin(), kept_.end(), [&](const auto& k) { return k.first == key; });
        if (found == kept_.end()) {
            if (kept_.size() >= most_) kept_.pop_back();
            kept_.emplace_front(key, make());
        } else if (found != kept_.begin()) {
            kept_.splice(kept_.begin(), kept_, found);
        }
        return kept_.front().second;
    }

  private:
    std::size_t most_;
    std::list<std::pair<Key, Value>> kept_;
};
