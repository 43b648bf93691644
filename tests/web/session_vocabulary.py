"""What the random sessions do, by name: the main window's controls by what
they are to a person, the keys a person presses in each, and each step in
words with the model calls it amounts to."""

from selenium.webdriver.common.keys import Keys

ENTRIES = ["ComboVelocity_DN", "ComboLPM_DN", "ComboMPH_DN", "ComboLPM_Velocity", "ComboMPH_Velocity",
           "ComboVelocity_Flow"]
CHOOSERS = ["ComboDN_Velocity", "ComboDN_Flow"]
MODE_BUTTONS = ["Command_DN", "Command_Velocity", "Command_Flow"]
BUTTONS = MODE_BUTTONS + ["Exit"]

# No "n" or "i": whatever "inf" or "nan" appears was written by the program.
CHARACTERS = "0123456789012345678.,.,-+eEdD abxyz"

# Keys in an entry field that leave its text as it is: they move the caret or
# the selection, or mean nothing there. Enter must not submit anything.
CARET_KEYS = [
    ("Home", [Keys.HOME]), ("End", [Keys.END]), ("Left", [Keys.ARROW_LEFT]), ("Right", [Keys.ARROW_RIGHT]),
    ("Shift+Left", [Keys.SHIFT, Keys.ARROW_LEFT]), ("Shift+Right", [Keys.SHIFT, Keys.ARROW_RIGHT]),
    ("Shift+Home", [Keys.SHIFT, Keys.HOME]), ("Shift+End", [Keys.SHIFT, Keys.END]),
    ("Ctrl+A", [Keys.CONTROL, "a"]), ("Up", [Keys.ARROW_UP]), ("Down", [Keys.ARROW_DOWN]),
    ("Escape", [Keys.ESCAPE]), ("Enter", [Keys.ENTER]),
]

# Keys that a result with the page's focus keeps: they move its selection.
SELECTION_KEYS = [
    ("Home", [Keys.HOME]), ("End", [Keys.END]), ("Shift+Left", [Keys.SHIFT, Keys.ARROW_LEFT]),
    ("Shift+Home", [Keys.SHIFT, Keys.HOME]), ("Right", [Keys.ARROW_RIGHT]),
]

# Keys that choose in a focused select without opening its list.
CHOOSER_KEYS = [
    ("Up", Keys.ARROW_UP), ("Down", Keys.ARROW_DOWN), ("Down", Keys.ARROW_DOWN), ("Home", Keys.HOME),
    ("End", Keys.END), ("PageUp", Keys.PAGE_UP), ("PageDown", Keys.PAGE_DOWN),
    ("'1'", "1"), ("'2'", "2"), ("'5'", "5"), ("'x'", "x"),
]


class Failure(AssertionError):
    """A session found the page showing other than its model, or the models apart."""


class Step:
    """One thing a person did, in words, and the model calls it amounts to."""

    def __init__(self, words, *model):
        self.words = words
        self.model = list(model)
