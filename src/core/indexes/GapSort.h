#pragma once

#include <array>
#include <utility>
#include <vector>

// The sort behind every order file: a gap sort whose passes stop early at the last exchange.
// Songs with equal keys come out in the order this exact procedure leaves them, and files
// written by other installations must list them the same way, so it is followed step by step
// (1-based, as the procedure is written).
template <typename Key> void GapSort(std::vector<Key> &keys, std::vector<int> &index)
{
    const int n = int(keys.size());
    int gap = n / 2;
    while (gap > 0) {
        int limit = n - gap;
        int last;
        do {
            last = 0;
            for (int i = 1; i <= limit; ++i) {
                if (keys[i + gap - 1] < keys[i - 1]) {
                    std::swap(keys[i - 1], keys[i + gap - 1]);
                    std::swap(index[i - 1], index[i + gap - 1]);
                    last = i;
                }
            }
            limit = last - gap;
        } while (last != 0);
        gap /= 2;
    }
}
