// Runs of pieces that one call can draw: those of one kind that follow each other.
#pragma once

#include "platform/render/draw_list.h"

namespace bw {

struct Batch {
    Kind kind;
    int first = 0; ///< Of the vertices.
    int count = 0;
};

struct Batches {
    std::vector<Vertex> vertices;
    std::vector<Batch> runs;
};

/// Adds the pieces, in their order, to the batches.
void addBatches(const Pieces& pieces, Batches& batches);

} // namespace bw
