#pragma once

// What a point editor's run returns to its caller.

enum class EditResult
{
    Ok = 1,     // the caller's values were written
    Cancel = 2, // nothing was written
    Delete = 3, // nothing was written; the caller removes the item
};
