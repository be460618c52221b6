/*
 * Keeps one process-wide list of named steps and runs the pending ones sorted by number, then by
 * name. Enrolling, running and listing share one mutex, which stays held while a step runs, so a
 * step must not call any of those three functions itself.
 */
#include "platform/soap/Registrations.h"

#include <algorithm>
#include <mutex>

namespace soap {

namespace {

struct TUnit {
    int order;
    std::string name;
    void (*step)();
    bool ran = false;
};

struct TUnits {
    std::mutex mutex;
    std::vector<TUnit> units;
    std::vector<std::string> ran;
};

TUnits& Units()
{
    // Built on first use, so static objects of other sources can enrol before this one is
    // initialised.
    static TUnits units;
    return units;
}

thread_local const std::string* running = nullptr;

} // namespace

bool EnrolRegistration(int order, const char* unit, void (*step)())
{
    TUnits& u = Units();
    const std::lock_guard lock(u.mutex);
    if (std::none_of(u.units.begin(), u.units.end(), [&](const TUnit& known) { return known.name == unit; }))
        u.units.push_back({order, unit, step});
    return true;
}

void RunRegistrations()
{
    TUnits& u = Units();
    const std::lock_guard lock(u.mutex);
    std::stable_sort(u.units.begin(), u.units.end(),
                     [](const TUnit& a, const TUnit& b) { return a.order != b.order ? a.order < b.order : a.name < b.name; });
    for (TUnit& unit : u.units) {
        if (unit.ran)
            continue;
        // Marked before the call: a step that throws is not tried again by a later run, and its
        // name stays out of the ran list.
        unit.ran = true;
        running = &unit.name;
        try {
            unit.step();
        } catch (...) {
            running = nullptr;
            throw;
        }
        running = nullptr;
        u.ran.push_back(unit.name);
    }
}

std::vector<std::string> RanRegistrations()
{
    TUnits& u = Units();
    const std::lock_guard lock(u.mutex);
    return u.ran;
}

const std::string& RunningRegistration()
{
    static const std::string none;
    return running ? *running : none;
}

} // namespace soap
