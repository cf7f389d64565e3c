#pragma once

class QWidget;

// Lets only digits and the decimal comma be typed into a box; editing and moving keys (Backspace,
// Delete, the arrows, Home, End, Tab, ENTER) still reach it. Shared by every number box.
void AceitarSoNumeros(QWidget* caixa);
