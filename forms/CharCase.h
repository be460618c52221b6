#pragma once
// Edits whose letters turn to upper case as they are typed, as the system's
// upper-case edits behave; text set by code stays as it is given.
class QLineEdit;

void MaiusculasAoDigitar(QLineEdit& edit);
