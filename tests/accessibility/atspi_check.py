#!/usr/bin/python3
"""Listens to Brennolix as a screen reader does, over AT-SPI.

Run inside a D-Bus session with an X display (atspi-test.sh sets both up).
Starts the accessibility bus, starts the program in a scratch folder on a small
collection, presses "Start" through AT-SPI, types squares with xdotool and
checks what arrives: the talk panel's text and its name-changed events, the
board's name and description, the cursor square, a score figure and a grid cell.

With --listen it only starts the program and prints every event it hears, for
playing by hand.
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib


def record(book, puzzle, board, entries, status='x'):
    moves = ''.join(e.ljust(5) for e in entries) + '0'
    return (str(book).ljust(11) + str(puzzle).ljust(11) + board.ljust(64, '*') +
            moves.ljust(512) + status + ' ' * 49)


# White king e1, rooks a1 and h1, pawn a7; Black king e8, rooks a8 and h8 (rank 1 first).
CASTLING = 'r***c**r' + '*' * 40 + 'p*******' + 'R***C**R'
COLLECTION = '100\r\n' + '\r\n'.join([
    record(1, 1, CASTLING, ['1517', '1816', '8583', '8184', '7181']),
    record(1, 2, CASTLING, ['1121', '8586', '2181']),
]) + '\r\n'

heard = []  # (event type, role, name or detail) in arrival order, read when the event arrives
sources = []  # the object of each event


def on_event(event):
    try:
        source = event.source
        role = source.getRoleName() if source else ''
        if event.type.startswith('object:property-change:accessible-description'):
            text = source.description
        else:
            text = source.name if source else ''
        heard.append((event.type, role, text))
        sources.append(source)
        if LISTEN:
            print('%-50s %-12s %r' % (event.type, role, text), flush=True)
    except Exception as error:  # objects may vanish while events are queued
        heard.append((event.type, '', 'gone: %s' % error))


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        try:
            found = find()
        except Exception:
            found = None
        if found:
            return found
    raise SystemExit('FAIL: %s did not appear within %d s' % (what, seconds))


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name.lower().startswith('brennolix'):
            return child
    return None


def find(root, role, predicate=lambda node: True):
    return pyatspi.findDescendant(root, lambda n: n.getRoleName() == role and predicate(n))


def key(*keys):
    subprocess.run(['xdotool', 'key', '--delay', '60'] + list(keys), check=True)


def check(condition, message):
    if not condition:
        print('FAIL: ' + message)
        print('heard:')
        for entry in heard[-40:]:
            print('  %r' % (entry,))
        sys.exit(1)
    print('ok   ' + message)


def main(program):
    scratch = tempfile.mkdtemp(prefix='brennolix-atspi-')
    with open(os.path.join(scratch, 'mates1.txt'), 'w', newline='') as f:
        f.write(COLLECTION)
    config = os.path.join(scratch, 'config', 'Brennolix')
    os.makedirs(config)
    with open(os.path.join(config, 'Brennolix.ini'), 'w') as f:
        f.write('[Startup]\nspeed=0.0001\nsound=Sound is off\n')
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb',
               XDG_CONFIG_HOME=os.path.join(scratch, 'config'), XDG_DATA_HOME=os.path.join(scratch, 'data'))
    bus = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
    time.sleep(0.5)
    for kind in ['object:property-change:accessible-name', 'object:property-change:accessible-description',
                 'object:state-changed:focused', 'object:state-changed:showing', 'focus:']:
        pyatspi.Registry.registerEventListener(on_event, kind)
    brennolix = subprocess.Popen([program], cwd=scratch, env=env)
    try:
        run(brennolix)
    finally:
        brennolix.terminate()
        brennolix.wait(10)
        bus.terminate()


def run(brennolix):
    application = wait_for('the program on the accessibility bus', app)
    start = wait_for('the "Start" button', lambda: find(application, 'push button', lambda n: n.name == 'Start'))
    start.queryAction().doAction(0)  # pressed as a screen reader user presses it
    board = wait_for('the board', lambda: find(application, 'canvas', lambda n: n.name == 'Board'))
    talk = wait_for('the talk panel',
                    lambda: find(application, 'label', lambda n: 'Show me button to see the answer' in n.name))
    if LISTEN:
        print('listening; Ctrl+C ends', flush=True)
        while brennolix.poll() is None:
            pump(0.2)
        return

    check(talk.name.startswith('Click the square where white will move to.\n'),
          'the talk panel reads as a label named by its text: %r' % talk.name[:45])
    check(board.description.startswith('White to move. White king e1, Black king e8, White rook a1'),
          'the board describes the position: %r' % board.description[:60])
    grid = find(application, 'table', lambda n: n.name == 'Progress')
    check(grid is not None, 'the progress grid is there')
    cell = grid.queryTable().getAccessibleAt(1, 2)
    check(cell.name == 'Book 1, puzzle 2: new', 'a grid cell carries its status: %r' % cell.name)
    average = find(application, 'label', lambda n: n.name.startswith('Pass mark'))
    check(average is not None and average.name == 'Pass mark 100 percent', 'the pass mark is named with its frame')

    # Without a window manager nobody hands the new window the keyboard: do it as one would.
    subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Brennolix$', 'windowfocus', '--sync'], check=True)
    pump(0.5)
    heard.clear()
    sources.clear()
    key('g', '1')  # the king's landing square: castling
    pump(1.5)
    # The event names the object, and a client reads the text when it gets to it: by
    # then the panel may have moved on from "Good!" to "Ready.", as for a screen reader.
    talk_events = [h for h, source in zip(heard, sources)
                   if h[0] == 'object:property-change:accessible-name' and source == talk]
    check(len(talk_events) >= 1, 'the talk panel raised %d name-changed events' % len(talk_events))
    check(talk.name == 'Ready.\n\nRight: O-O\nBlack replies O-O-O.\n', 'the talk panel now reads %r' % talk.name)
    shown = [h for h in heard if h[0] == 'object:state-changed:showing' and h[1] == 'notification']
    check(any(h[2] == 'Right: O-O Black replies O-O-O.' for h in shown),
          'the turn was shown as one notification: %r' % [h[2] for h in shown])
    check(board.description.startswith('Last move: Black O-O-O. '), 'the description begins with the last move')
    check('White king g1' in board.description and 'Black king c8' in board.description,
          'the board description follows the moves')
    squares = [h[2] for h in heard if h[0].startswith('focus') and h[2].startswith('g1, ')]
    check(len(squares) >= 1, 'the cursor square took the focus: %r' % squares[-1:])
    count = find(application, 'label', lambda n: n.name.startswith('Right presses'))
    check(count is not None and count.name == 'Right presses 1 of 1', 'the count is named with its meaning')
    print('PASS', flush=True)


LISTEN = '--listen' in sys.argv
if __name__ == '__main__':
    args = [a for a in sys.argv[1:] if a != '--listen']
    main(args[0])
