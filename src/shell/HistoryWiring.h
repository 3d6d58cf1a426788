#pragma once

class Drill;
class QGroupBox;
class QMainWindow;

// File > "&History..." and File > "Review &due puzzles", and the number of
// puzzles due for review in the Books panel's caption.
void wireHistory(QMainWindow &window, Drill &drill, QGroupBox *books);
