#pragma once
// A decoded list is a dictionary keyed "0", "1", ... in element order; screens want arrays.

#include "engine/core/Value.h"

/// A new array of the list's elements in element order (the same objects, not copies).
/// Numbered keys come first, by number; any other key follows in key order. Null gives an
/// empty array.
engine::Array* dictList2ArrayList(const engine::Dictionary* list);

/// The way back: a new dictionary keyed "0", "1", ... holding the array's elements, the shape
/// of a list field in a request (box it with `engine::CocoData<engine::Dictionary*>::create`).
engine::Dictionary* arrayList2DictList(const engine::Array* array);
