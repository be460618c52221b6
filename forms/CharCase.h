#pragma once
// Edits whose letters turn to upper case as they are typed, as the system's
// upper-case edits behave; text set by code stays as it is given. A masked
// edit gets each key's letter in upper case before its mask places it.
class QLineEdit;

void MaiusculasAoDigitar(QLineEdit& edit);
