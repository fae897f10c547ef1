#pragma once

// The result of a read: the value together with the code, so that a failed
// read cannot hand out an earlier answer.

#include "link/BusCode.h"

#include <utility>

namespace model {

template <typename T>
struct Read
{
    devlink::BusCode code = devlink::BusCode::NoLink;
    T value{};

    [[nodiscard]] explicit operator bool() const { return code == devlink::BusCode::Ok; }
    // The value when the read succeeded, else the fallback.
    [[nodiscard]] T valueOr(T fallback) const { return *this ? value : std::move(fallback); }

    static Read success(T v) { return Read{devlink::BusCode::Ok, std::move(v)}; }
    static Read failure(devlink::BusCode c) { return Read{c, T{}}; }
};

} // namespace model
