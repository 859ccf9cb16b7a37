/*
 * Reads and writes one object record field by field. Both functions must keep the same order and
 * widths, or whatever follows a record would be read out of step.
 */
#include "formats/mesh_layout.h"

namespace {

// The four counts take 16 bytes, and the flags with both gaps 4, which leaves 16 of
// kObjectRecordSize for the name.
constexpr int kGapBeforeFlags = 2;
constexpr int kGapAfterFlags = 1;

}  // namespace

ObjectRecord ReadObjectRecord(ByteReader& in) {
    ObjectRecord object;
    for (std::int32_t* field : {&object.vertexCount, &object.faceCount, &object.firstFace, &object.firstVertex}) {
        *field = in.Read<std::int32_t>();
    }
    object.name = in.ReadField(kMaxObjectNameBytes);
    in.Skip(kGapBeforeFlags);
    object.flags = in.Read<std::uint8_t>();
    in.Skip(kGapAfterFlags);
    return object;
}

void WriteObjectRecord(ByteWriter& out, const ObjectRecord& object) {
    for (const std::int32_t field : {object.vertexCount, object.faceCount, object.firstFace, object.firstVertex}) {
        out.Write<std::int32_t>(field);
    }
    out.WriteField(object.name, kMaxObjectNameBytes, kMaxObjectNameBytes);
    // Reading skips the gaps, so what they held is lost and zeros are written.
    out.WriteZeros(kGapBeforeFlags);
    out.Write<std::uint8_t>(object.flags);
    out.WriteZeros(kGapAfterFlags);
}
