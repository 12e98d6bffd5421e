/*
 * Joins neighbouring pieces of equal kind into runs over one vertex list, keeping their order.
 */
#include "platform/render/batching.h"

namespace bw {

void addBatches(const Pieces& pieces, Batches& batches)
{
    for (const Piece& piece : pieces) {
        if (batches.runs.empty() || batches.runs.back().kind != piece.kind)
            batches.runs.push_back({piece.kind, static_cast<int>(batches.vertices.size())});
        // A piece without a picture adds no vertices, but still opens or joins a run.
        if (piece.kind.picture) {
            batches.vertices.insert(batches.vertices.end(), piece.corners.begin(), piece.corners.end());
            batches.runs.back().count += static_cast<int>(piece.corners.size());
        }
    }
}

} // namespace bw
