#pragma once
// The main window's form as it was drawn: the 11 pixel font, captions that
// grow to the left in a longer language, the picture, the grid that follows
// the client area's size, the designed client size and place, and the keys
// of the menu items.

class QMainWindow;
namespace Ui {
class THauptfenster;
}

// Before anything else is added to the window.
void formularEinrichten(Ui::THauptfenster& ui, QMainWindow& fenster);
// Once the status bar holds its permanent labels: the client area between
// the menu bar and the status bar is 784 x 430 like the form.
void formularPlatzieren(Ui::THauptfenster& ui, QMainWindow& fenster);
