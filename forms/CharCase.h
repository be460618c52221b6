#pragma once
// Edits whose letters turn to upper case as they are typed, as the system's
// upper-case edits behave; text set by code stays as it is given, and an
// edit with an input mask keeps the case its mask gives.
class QLineEdit;

void MaiusculasAoDigitar(QLineEdit& edit);
