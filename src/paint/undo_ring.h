// The store behind undo: records of saved texels in a ring of bytes, where a new record pushes out the oldest ones.
//
// A record is a header, the texels, and the header again, so that it can be found from either end. The texels are, for
// each saved map, the rows of its values and then the rows of its alphas.
#pragma once

#include <cstdint>
#include <memory>

#include <QRect>

#include "scene/material.h"

struct UndoRecordHeader {
    static constexpr LayerId kNoLayer = 0;
    static constexpr LayerId kForgottenLayer = ~kNoLayer;  // its texels still take up their room

    PerMap<LayerId> layers{};  // kNoLayer where the map is not saved
    std::uint16_t material = 0;
    bool strokeStart = false;
    // The rectangle starts inside the map, is no larger than it, and may wrap round its edges.
    std::uint16_t left = 0;
    std::uint16_t top = 0;
    std::uint16_t columns = 0;
    std::uint16_t rows = 0;

    QRect Texels() const { return {left, top, columns, rows}; }
};

class UndoRing {
public:
    // What taking a record back, or forward again, did.
    struct Exchange {
        UndoRecordHeader header;
        bool changedTexels = false;  // false when the record is empty or all its layers are gone
    };

    // Empties the ring. All of its memory is touched at once: the system counts a block as used only from then on, and
    // what is checked against the memory left after the ring must find the ring's share gone.
    [[nodiscard]] bool Allocate(std::size_t bytes);
    bool IsAllocated() const { return size_ > 0; }

    // Saves the texels that `header` names and drops all that could be redone. A record that is larger than the ring
    // leaves it empty, since older records could no longer restore a state that once existed.
    void Append(const UndoRecordHeader& header);

    bool CanUndo() const { return write_ > oldest_; }
    bool CanRedo() const { return write_ < redoEnd_; }
    // Whether the first record of the newest step in effect is still in the ring. Once it has been pushed out, what is
    // left of the step can only be taken back record by record.
    bool HoldsStartOfStep() const;
    Exchange UndoRecord();
    Exchange RedoRecord();
    UndoRecordHeader NextToRedo() const { return HeaderAt(write_); }
    void DropRedoRecords() { redoEnd_ = write_; }
    // Makes the records so far treat the layer as gone.
    void ForgetLayer(LayerId layer);

private:
    // Counts bytes since the ring was allocated; only its remainder by the size is an offset into the buffer.
    using Position = std::uint64_t;

    template <class Transfer>
    void TransferBytes(Position position, std::uint8_t* bytes, std::size_t count, Transfer transfer) const;
    template <class Transfer>
    void TransferPlane(Position position, CDIB& plane, const QRect& texels, Transfer transfer) const;
    template <class Transfer>
    bool TransferTexels(Position record, const UndoRecordHeader& header, Transfer transfer) const;
    UndoRecordHeader HeaderAt(Position position) const;
    void WriteHeaders(Position record, const UndoRecordHeader& header);

    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t size_ = 0;
    Position oldest_ = 0;   // the start of the oldest whole record
    Position write_ = 0;    // the end of the newest record that is in effect
    Position redoEnd_ = 0;  // the end of the records that have been undone
};
