#!/usr/bin/python3
"""Walks the game through its windows as a screen-reader user would and prints the
accessibility tree of each window as the desktop's accessibility bus (AT-SPI) has it.
Buttons are pressed through their actions and keys through the bus's key events, so no
mouse is needed. Run by tools/accessibility-session.sh, which starts the game."""
import sys
import time

import pyatspi

OUT_DIR = sys.argv[1] if len(sys.argv) > 1 else None


def app():
    for _ in range(150):
        desktop = pyatspi.Registry.getDesktop(0)
        for a in desktop:
            if a is not None and a.name.lower() == "varnholt":
                return a
        time.sleep(0.2)
    sys.exit("the game never appeared on the accessibility bus")


def states(node):
    shown = []
    s = node.getState()
    for name, state in (("focused", pyatspi.STATE_FOCUSED), ("checked", pyatspi.STATE_CHECKED),
                        ("disabled", None), ("focusable", pyatspi.STATE_FOCUSABLE)):
        if state is None:
            if not s.contains(pyatspi.STATE_ENABLED):
                shown.append(name)
        elif s.contains(state):
            shown.append(name)
    return shown


def dump(node, depth=0, lines=None):
    lines = [] if lines is None else lines
    try:
        actions = node.queryAction()
        acts = [actions.getName(i) for i in range(actions.nActions)]
    except NotImplementedError:
        acts = []
    desc = f" ({node.description})" if node.description else ""
    extra = " [" + ", ".join(states(node) + [f"action {a}" for a in acts]) + "]" if states(node) or acts else ""
    lines.append(f"{'  ' * depth}{node.getRoleName()} \"{node.name}\"{desc}{extra}")
    if node.getRole() not in (pyatspi.ROLE_TABLE,) or depth < 1:
        for child in node:
            if child is not None:
                dump(child, depth + 1, lines)
    return lines


def window(title_part, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        for w in app():
            if w is not None and title_part in w.name:
                return w
        time.sleep(0.2)
    names = [w.name for w in app() if w is not None]
    sys.exit(f"no window named like {title_part!r}; windows: {names}")


def find(node, role, name):
    for child in node:
        if child is None:
            continue
        if child.getRole() == role and child.name.split("\n")[0] == name:
            return child
        hit = find(child, role, name)
        if hit is not None:
            return hit
    return None


def press(node, name, role=pyatspi.ROLE_PUSH_BUTTON):
    target = find(node, role, name)
    if target is None:
        sys.exit(f"no {role} named {name!r} in {node.name!r}")
    try:
        target.queryAction().doAction(0)
    except Exception:  # a button that opens a modal dialog answers only once it closes
        pass
    time.sleep(1.5)


def key(keysym_name):
    codes = {"Escape": 0xFF1B, "Return": 0xFF0D, "Up": 0xFF52}
    pyatspi.Registry.generateKeyboardEvent(codes[keysym_name], None, pyatspi.KEY_SYM)
    time.sleep(1)


def show(title, node):
    print(f"== {title}")
    print("\n".join(dump(node)))
    print()


# Listening from the start: the game learns which events anybody listens to as it starts.
from gi.repository import GLib  # noqa: E402

changes = []
pyatspi.Registry.registerEventListener(
    lambda e: changes.append(f"{e.source.getRoleName()} now \"{e.source.name}\""),
    "object:property-change:accessible-name")

a = app()
show("title page", window("Varnholt"))
press(window("Varnholt"), "Continue")
show("new-user overview", window("New User Overview"))
press(window("New User Overview"), "Continue")
box = window("Empty Player List")
show("first-run box over the Player List", box)
if OUT_DIR:
    open(f"{OUT_DIR}/first-run-box.ready", "w").close()
    time.sleep(3)
press(box, "OK")
show("Player List", window("Player List"))
press(window("Player List"), "Help")
manual = window("Help Window")
show("manual", manual)
press(manual, "Help Topics")
show("manual with its topic menu open", window("Help Window"))
key("Escape")
key("Escape")

# Two players through the Add dialog, then both chosen from the grid with the keyboard.
for name in ("Annika", "Bertil"):
    press(window("Player List"), "Add a New Player to the List")
    dialog = [w for w in app() if w is not None and w.getRole() == pyatspi.ROLE_DIALOG][0]
    if name == "Annika":
        show("Add dialog", dialog)
    entry = find(dialog, pyatspi.ROLE_TEXT, "")
    entry.queryEditableText().setTextContents(name)
    press(dialog, "OK")
players = window("Player List")
grid = find(players, pyatspi.ROLE_TABLE, "Players")
grid.queryComponent().grabFocus()
time.sleep(0.5)
key("Return")  # the last one added is the current row
key("Up")
key("Return")
game = None
for _ in range(75):
    for w in app():
        if w is not None and find(w, pyatspi.ROLE_PUSH_BUTTON, "Shoot") is not None:
            game = w
    if game is not None:
        break
    time.sleep(0.2)
if game is None:
    show("Player List after choosing", window("Player List"))
    sys.exit("no game window")
show("game window", game)

# What a shot changes in the window's text is told as it changes.
changes.clear()
shoot = [c for c in game if c is not None and c.name == "Shoot" and not c.description][0]
shoot.queryAction().doAction(0)
end = time.time() + 15
context = GLib.MainContext.default()
while time.time() < end:
    context.iteration(False)
    time.sleep(0.02)
print("== name changes told during one shot")
print("\n".join(c for c in changes if c.startswith("label")) or "(none)")
show("game window after the shot", game)
