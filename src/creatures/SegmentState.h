#pragma once
// The kind of a segment, and the link state it is built with: Free for an end that stands free, Catch and Link
// for the ends and bodies joined to a neighbouring member of a chain (the segments treat the two alike).
namespace vorn {

enum class SegmentType { Head, Body, Tail };
enum class SegmentState { Free, Catch, Link };

}  // namespace vorn
