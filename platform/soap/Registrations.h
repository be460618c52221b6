#pragma once
// The start-up registrations of the SOAP proxy units. Each unit enrols its
// step from a static object; the module runs them while it loads, in the
// order of their numbers (never in the order static objects happen to be
// made), and each once in the life of the process.
//
//   const bool inscrito = soap::EnrolRegistration(ordemRegistroCargas, "ICargas", &RegistraCargas);
#include <string>
#include <vector>

namespace soap {

// A second enrolment of the same unit changes nothing.
bool EnrolRegistration(int order, const char* unit, void (*step)());
// Runs the steps enrolled and not run yet.
void RunRegistrations();
// The units whose step has run, in the order they ran.
std::vector<std::string> RanRegistrations();
// The unit whose step is running on this thread; empty outside a step.
const std::string& RunningRegistration();

} // namespace soap
