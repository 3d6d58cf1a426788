<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Brennolix</source>
        <translation>Über Brennolix</translation>
    </message>
    <message>
        <source>Drills chess puzzles: mates, endings, combinations, tactics and openings.</source>
        <translation>Übt Schachaufgaben: Mattaufgaben, Endspiele, Kombinationen, Taktik und Eröffnungen.</translation>
    </message>
    <message>
        <source>Chess Training System</source>
        <translation>Schach-Trainingssystem</translation>
    </message>
    <message>
        <source>Brennolix is free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Brennolix ist freie Software unter der GNU General Public License, Version 3 oder später. Es gibt keinerlei Garantie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Assist</name>
    <message>
        <source>It is checkmate. Click anywhere on the board for the next test</source>
        <translation>Das ist Matt. Klicken Sie irgendwo auf das Brett für die nächste Aufgabe</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>white king</source>
        <translation>weißer König</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>schwarzer König</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>weiße Dame</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>schwarze Dame</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>weißer Turm</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>schwarzer Turm</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>weißer Läufer</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>schwarzer Läufer</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>weißer Springer</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>schwarzer Springer</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>weißer Bauer</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>schwarzer Bauer</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Schwarz am Zug.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Weiß am Zug.</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>Türme</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>Bauern</translation>
    </message>
    <message>
        <source>No %1.</source>
        <translation>Keine %1.</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>BoardWidget</name>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Cleared.</source>
        <translation>Gelöscht.</translation>
    </message>
    <message>
        <source>No move yet.</source>
        <translation>Noch kein Zug.</translation>
    </message>
</context>
<context>
    <name>ButtonKeys</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Mates 1</source>
        <translation>Matt 1</translation>
    </message>
    <message>
        <source>Mates 2</source>
        <translation>Matt 2</translation>
    </message>
    <message>
        <source>Mates 3</source>
        <translation>Matt 3</translation>
    </message>
    <message>
        <source>Endings 1</source>
        <translation>Endspiele 1</translation>
    </message>
    <message>
        <source>Endings 2</source>
        <translation>Endspiele 2</translation>
    </message>
    <message>
        <source>Endings 3</source>
        <translation>Endspiele 3</translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation>Kombinationen</translation>
    </message>
    <message>
        <source>Tactics 1</source>
        <translation>Taktik 1</translation>
    </message>
    <message>
        <source>Najdorf 1</source>
        <translation>Najdorf 1</translation>
    </message>
    <message>
        <source>Kings Indian 1</source>
        <translation>Königsindisch 1</translation>
    </message>
    <message>
        <source>Kings Indian 2</source>
        <translation>Königsindisch 2</translation>
    </message>
    <message>
        <source>Tactics 2</source>
        <translation>Taktik 2</translation>
    </message>
    <message>
        <source>Najdorf 2</source>
        <translation>Najdorf 2</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Sicilian 1</source>
        <translation>Sizilianisch 1</translation>
    </message>
    <message>
        <source>Sicilian 2</source>
        <translation>Sizilianisch 2</translation>
    </message>
    <message>
        <source>Alekhine</source>
        <translation>Aljechin</translation>
    </message>
    <message>
        <source>Petrov</source>
        <translation>Petrow</translation>
    </message>
    <message>
        <source>Philador</source>
        <translation>Philidor</translation>
    </message>
    <message>
        <source>Caro Kann</source>
        <translation>Caro-Kann</translation>
    </message>
    <message>
        <source>Sicilian 3</source>
        <translation>Sizilianisch 3</translation>
    </message>
    <message>
        <source>Master Mates 1</source>
        <translation>Meistermatts 1</translation>
    </message>
</context>
<context>
    <name>CollectionFile</name>
    <message>
        <source>Cannot %1 the collection &quot;%2&quot;: it is not a plain file.</source>
        <translation>Die Sammlung „%2“ kann nicht %1 werden: Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>geöffnet</translation>
    </message>
    <message>
        <source>Cannot open the collection &quot;%1&quot;: %2</source>
        <translation>Die Sammlung „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the collection &quot;%1&quot;: %2</source>
        <translation>Die Sammlung „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot save the collection &quot;%1&quot;: %2</source>
        <translation>Die Sammlung „%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>save</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>it is no longer the file that was read (moved, replaced or deleted).</source>
        <translation>es ist nicht mehr die Datei, die gelesen wurde (verschoben, ersetzt oder gelöscht).</translation>
    </message>
    <message>
        <source>Cannot add to the collection &quot;%1&quot;: %2</source>
        <translation>Die Sammlung „%1“ kann nicht ergänzt werden: %2</translation>
    </message>
    <message>
        <source>add to</source>
        <translation>ergänzt</translation>
    </message>
    <message>
        <source>The collection &quot;%1&quot; was not read, so it is not saved.</source>
        <translation>Die Sammlung „%1“ wurde nicht gelesen und wird daher nicht gespeichert.</translation>
    </message>
    <message>
        <source>Cannot save the collection &quot;%1&quot;: it holds no puzzle any more (replaced since it was read).</source>
        <translation>Die Sammlung „%1“ kann nicht gespeichert werden: Sie enthält keine Aufgabe mehr (seit dem Lesen ersetzt).</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2</source>
        <translation>Aufgabe %1 von Buch %2</translation>
    </message>
    <message>
        <source>The collection &quot;%1&quot; was saved without the status given to %2: another program replaced that puzzle since it was read.</source>
        <translation>Die Sammlung „%1“ wurde ohne den Stand für %2 gespeichert: Ein anderes Programm hat diese Aufgabe seit dem Lesen ersetzt.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>„%1“ kann nicht nach „%2“ kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot change to the folder &quot;%1&quot;.</source>
        <translation>In den Ordner „%1“ kann nicht gewechselt werden.</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Setting piece move speed...</source>
        <translation>Zugtempo wird eingestellt...</translation>
    </message>
    <message>
        <source>No move is due: press the board to go on.</source>
        <translation>Kein Zug ist fällig: Drücken Sie auf das Brett, um weiterzumachen.</translation>
    </message>
    <message>
        <source>%1. Type a move such as Nf3, or a square such as e4.</source>
        <translation>%1. Tippen Sie einen Zug wie Nf3 oder ein Feld wie e4.</translation>
    </message>
    <message>
        <source>Click the square where %1 will move to.</source>
        <translation>Klicken Sie auf das Feld, auf das %1 zieht.</translation>
    </message>
    <message>
        <source>OR click the piece that will move.</source>
        <translation>ODER klicken Sie auf die Figur, die zieht.</translation>
    </message>
    <message>
        <source>&lt;- Click on the Show me button to see the answer.</source>
        <translation>&lt;- Klicken Sie auf „Lösung“, um die Antwort zu sehen.</translation>
    </message>
    <message>
        <source>Click on the square that %1 should land on.</source>
        <translation>Klicken Sie auf das Feld, auf das %1 ziehen soll.</translation>
    </message>
    <message>
        <source>No puzzles. Load a different book</source>
        <translation>Keine Aufgaben. Laden Sie ein anderes Buch</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset Cancelled</source>
        <translation>Zurücksetzen abgebrochen</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <translation>Alle Züge werden zurückgesetzt.
Bitte warten...</translation>
    </message>
    <message>
        <source>Nothing is due for review. The next puzzle is due %1.</source>
        <translation>Nichts ist zur Wiederholung fällig. Die nächste Aufgabe ist fällig am %1.</translation>
    </message>
    <message>
        <source>Nothing is due for review. A puzzle comes up for review once you have attempted it.</source>
        <translation>Nichts ist zur Wiederholung fällig. Eine Aufgabe kommt zur Wiederholung, sobald Sie sie versucht haben.</translation>
    </message>
    <message>
        <source>Review: 1 puzzle due. Click the square that %1 should land on.</source>
        <translation>Wiederholung: 1 Aufgabe fällig. Klicken Sie auf das Feld, auf das %1 ziehen soll.</translation>
    </message>
    <message>
        <source>Review: %1 puzzles due. Click the square that %2 should land on.</source>
        <translation>Wiederholung: %1 Aufgaben fällig. Klicken Sie auf das Feld, auf das %2 ziehen soll.</translation>
    </message>
    <message>
        <source>Review done. The next puzzle is due %1.</source>
        <translation>Wiederholung fertig. Die nächste Aufgabe ist fällig am %1.</translation>
    </message>
    <message>
        <source>Review done.</source>
        <translation>Wiederholung fertig.</translation>
    </message>
</context>
<context>
    <name>FeedbackFrame</name>
    <message>
        <source>Report a problem or suggest a puzzle on the issue tracker of the page you got Brennolix from (the README, &quot;Reporting a problem&quot;).</source>
        <translation>Melden Sie einen Fehler oder schlagen Sie eine Aufgabe vor, im Issue-Tracker der Seite, von der Sie Brennolix haben (siehe README, „Reporting a problem“).</translation>
    </message>
    <message>
        <source>Report a problem or suggest a puzzle at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Melden Sie einen Fehler oder schlagen Sie eine Aufgabe vor: &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Document %1</source>
        <translation>Dokument %1</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>FigureNames</name>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Pass mark</source>
        <translation>Bestehensgrenze</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Right presses</source>
        <translation>Richtige Klicks</translation>
    </message>
    <message>
        <source>Right presses %1 of %2</source>
        <translation>Richtige Klicks %1 von %2</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Aufgabe</translation>
    </message>
</context>
<context>
    <name>HelpGuide</name>
    <message>
        <source>Brennolix Guide</source>
        <translation>Brennolix-Anleitung</translation>
    </message>
    <message>
        <source>The guide could not be read from the program.</source>
        <translation>Die Anleitung konnte nicht aus dem Programm gelesen werden.</translation>
    </message>
    <message>
        <source>Click on the square where %1 should move.</source>
        <translation>Klicken Sie auf das Feld, auf das %1 ziehen soll.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>:/help/guide.html</source>
        <comment>the guide&apos;s page in this language</comment>
        <translation>:/help/guide_de.html</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The training history %1 cannot be opened: %2. Attempts are not kept this time.</source>
        <translation>Der Trainingsverlauf %1 kann nicht geöffnet werden: %2. Versuche werden diesmal nicht gespeichert.</translation>
    </message>
    <message>
        <source>The training history cannot be kept: the SQLite driver of Qt (Debian&apos;s libqt6sql6-sqlite) is not installed.</source>
        <translation>Der Trainingsverlauf kann nicht geführt werden: Der SQLite-Treiber von Qt (Debian-Paket libqt6sql6-sqlite) ist nicht installiert.</translation>
    </message>
    <message>
        <source>could not be brought up to date</source>
        <translation>konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>it is damaged or not a database: %1</source>
        <translation>er ist beschädigt oder keine Datenbank: %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s database</source>
        <translation>es ist die Datenbank eines anderen Programms</translation>
    </message>
    <message>
        <source>The training history %1 was written by a newer Brennolix. It is left as it is, and attempts are not kept until that version runs again.</source>
        <translation>Der Trainingsverlauf %1 stammt von einem neueren Brennolix. Er bleibt unverändert, und Versuche werden erst wieder gespeichert, wenn diese Version läuft.</translation>
    </message>
    <message>
        <source>The training history %1 could not be used (%2). %3 A new history was started.</source>
        <translation>Der Trainingsverlauf %1 war nicht verwendbar (%2). %3 Ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Er wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>It could not be kept aside and was removed.</source>
        <translation>Er konnte nicht beiseitegelegt werden und wurde entfernt.</translation>
    </message>
    <message>
        <source>The training history %1 %2: %3</source>
        <translation>Der Trainingsverlauf %1 %2: %3</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>could not take an attempt</source>
        <translation>konnte einen Versuch nicht aufnehmen</translation>
    </message>
    <message>
        <source>could not take a reset</source>
        <translation>konnte ein Zurücksetzen nicht aufnehmen</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Accuracy</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>The last %1 weeks</source>
        <translation>Die letzten %1 Wochen</translation>
    </message>
    <message>
        <source>Puzzles per day</source>
        <translation>Aufgaben pro Tag</translation>
    </message>
    <message>
        <source>Accuracy per day</source>
        <translation>Trefferquote pro Tag</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Cycles through %1 (%2 puzzles)</source>
        <translation>Durchgänge durch %1 (%2 Aufgaben)</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1/%2 so far</source>
        <translation>bisher %1/%2</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>zurückgesetzt</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>No attempts yet. Choose a collection in the Books panel and solve a puzzle: every attempt is kept here with its result and its time, and the plots and the hardest puzzles fill in as you train.</source>
        <translation>Noch keine Versuche. Wählen Sie eine Sammlung bei den Büchern und lösen Sie eine Aufgabe: Jeder Versuch wird hier mit Ergebnis und Zeit festgehalten, und die Diagramme und die schwersten Aufgaben füllen sich beim Trainieren.</translation>
    </message>
    <message>
        <source>No attempt in the last %1 weeks. Solve a puzzle today and this plot starts.</source>
        <translation>Kein Versuch in den letzten %1 Wochen. Lösen Sie heute eine Aufgabe, dann beginnt dieses Diagramm.</translation>
    </message>
    <message>
        <source>&amp;Cycles of:</source>
        <translation>&amp;Durchgänge von:</translation>
    </message>
    <message>
        <source>Hardest puzzles (most misses)</source>
        <translation>Schwerste Aufgaben (meiste Fehler)</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>No puzzle missed yet. A puzzle you miss, or whose answer you ask to see, is listed here, the most missed first.</source>
        <translation>Noch keine Aufgabe verfehlt. Eine Aufgabe, die Sie verfehlen oder deren Lösung Sie sich zeigen lassen, steht hier, die am häufigsten verfehlte zuerst.</translation>
    </message>
    <message>
        <source>1 attempt kept</source>
        <translation>1 Versuch gespeichert</translation>
    </message>
    <message>
        <source>%1 attempts kept</source>
        <translation>%1 Versuche gespeichert</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2</source>
        <translation>Der Verlauf konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Sources of imported puzzles</source>
        <translation>&amp;Quellen der importierten Aufgaben</translation>
    </message>
    <message>
        <source>On %1: puzzles %2, right %3%.</source>
        <translation>Am %1: Aufgaben %2, richtig %3 %.</translation>
    </message>
    <message>
        <source>On %1 days: puzzles %2, right %3%. Last, %4: puzzles %5, right %6%.</source>
        <translation>An %1 Tagen: Aufgaben %2, richtig %3 %. Zuletzt, %4: Aufgaben %5, richtig %6 %.</translation>
    </message>
    <message>
        <source>Cycle %1: %2 of %3 puzzles, %4 min, right %5%.</source>
        <translation>Durchgang %1: %2 von %3 Aufgaben, %4 Min., richtig %5 %.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>Läuft noch.</translation>
    </message>
    <message>
        <source>Puzzles and accuracy by day</source>
        <translation>Aufgaben und Trefferquote je Tag</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Durchgänge</translation>
    </message>
</context>
<context>
    <name>HistoryWiring</name>
    <message>
        <source>%1: %2 due</source>
        <translation>%1: %2 fällig</translation>
    </message>
    <message>
        <source>1 puzzle due for review: File &gt; Review due puzzles</source>
        <translation>1 Aufgabe zur Wiederholung fällig: Datei &gt; Fällige wiederholen</translation>
    </message>
    <message>
        <source>%1 puzzles due for review: File &gt; Review due puzzles</source>
        <translation>%1 Aufgaben zur Wiederholung fällig: Datei &gt; Fällige wiederholen</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import puzzles</source>
        <translation>Aufgaben importieren</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>All five</source>
        <translation>Alle fünf</translation>
    </message>
    <message>
        <source>&amp;Only fill free places (replace nothing)</source>
        <translation>Nur freie Plätze &amp;füllen (nichts ersetzen)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>By the depth</source>
        <translation>Nach der Tiefe</translation>
    </message>
    <message>
        <source>How long one search may take before the import stops. By the depth: 60 s up to depth 18, twice that for every three plies more.</source>
        <translation>Wie lange eine Suche dauern darf, bevor der Import abbricht. Nach der Tiefe: 60 s bis Tiefe 18, das Doppelte für je drei Halbzüge mehr.</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Importbericht</translation>
    </message>
    <message>
        <source>PGN (with [FEN]), EPD (bm, pv) or a puzzle CSV (PuzzleId,FEN,Moves). Every puzzle is proven by Stockfish before it is offered.</source>
        <translation>PGN (mit [FEN]), EPD (bm, pv) oder eine Aufgaben-CSV (PuzzleId,FEN,Moves). Jede Aufgabe wird von Stockfish geprüft, bevor sie angeboten wird.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>D&amp;atei:</translation>
    </message>
    <message>
        <source>Co&amp;llection:</source>
        <translation>Sa&amp;mmlung:</translation>
    </message>
    <message>
        <source>Boo&amp;k:</source>
        <translation>&amp;Buch:</translation>
    </message>
    <message>
        <source>Engine &amp;depth:</source>
        <translation>Such&amp;tiefe:</translation>
    </message>
    <message>
        <source>T&amp;ime limit a search:</source>
        <translation>&amp;Zeitgrenze je Suche:</translation>
    </message>
    <message>
        <source>Puzzles (*.pgn *.epd *.csv);;All files (*)</source>
        <translation>Aufgaben (*.pgn *.epd *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Reading: %1 puzzles...</source>
        <translation>Lesen: %1 Aufgaben...</translation>
    </message>
    <message>
        <source>Proving %1 of %2 puzzles...</source>
        <translation>Prüfe Aufgabe %1 von %2...</translation>
    </message>
    <message>
        <source>Proving 1 of %1 puzzles...</source>
        <translation>Prüfe Aufgabe 1 von %1...</translation>
    </message>
    <message>
        <source>Add the %1 accepted puzzles to the free places of book %2 of %3?</source>
        <translation>Die %1 angenommenen Aufgaben auf die freien Plätze von Buch %2 von %3 setzen?</translation>
    </message>
    <message>
        <source>Replace book %1 of %2 with the %3 accepted puzzles?

The records they replace are kept in %4 first.</source>
        <translation>Buch %1 von %2 durch die %3 angenommenen Aufgaben ersetzen?

Die ersetzten Einträge werden vorher in %4 aufbewahrt.</translation>
    </message>
    <message>
        <source>
Nothing was written.</source>
        <translation>
Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>Review &amp;due puzzles</source>
        <translation>&amp;Fällige wiederholen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Import puzzles...</source>
        <translation>Aufgaben &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dru&amp;cken</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>Tem&amp;po</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>F&amp;eedBack</source>
        <translation>&amp;Rückmeldung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Finish for me, or Next</source>
        <translation>Zu Ende spielen, oder Nächste</translation>
    </message>
    <message>
        <source>Send to Tray</source>
        <translation>In den Infobereich</translation>
    </message>
    <message>
        <source>There is no tray currently available</source>
        <translation>Zurzeit gibt es keinen Infobereich</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Zurüc&amp;k</translation>
    </message>
    <message>
        <source>&amp;Show me</source>
        <translation>&amp;Lösung</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Send to Tray</source>
        <translation>In den &amp;Infobereich</translation>
    </message>
    <message>
        <source>&amp;Finish for me...</source>
        <translation>Zu &amp;Ende spielen...</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>Stellun&amp;g</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Hinter</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>Board Color</source>
        <translation>Brettfarbe</translation>
    </message>
    <message>
        <source>&amp;Change Board Color</source>
        <translation>Brettfarbe &amp;ändern</translation>
    </message>
    <message>
        <source>&amp;Set to Default Color</source>
        <translation>&amp;Standardfarbe</translation>
    </message>
    <message>
        <source>Hint Square</source>
        <translation>Hinweisfeld</translation>
    </message>
    <message>
        <source>&amp;Hide Talking Box</source>
        <translation>&amp;Textfeld ausblenden</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Merrowind</source>
        <translation>Merrowind</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>PaletteKeys</name>
    <message>
        <source>Palette: %1</source>
        <translation>Palette: %1</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The print picture could not be saved as &quot;%1&quot; in %2: %3. The picture shown here will be printed instead.</source>
        <translation>Das Druckbild konnte nicht als „%1“ in %2 gespeichert werden: %3. Stattdessen wird das hier gezeigte Bild gedruckt.</translation>
    </message>
    <message>
        <source>The print picture &quot;%1&quot; could not be read. The picture held in memory is printed instead.</source>
        <translation>Das Druckbild „%1“ konnte nicht gelesen werden. Stattdessen wird das Bild im Speicher gedruckt.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>%1, book %2, puzzle %3</source>
        <translation>%1, Buch %2, Aufgabe %3</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 am Zug</translation>
    </message>
    <message>
        <source>the picture could not be turned into a bitmap</source>
        <translation>das Bild konnte nicht in eine Bitmap umgewandelt werden</translation>
    </message>
</context>
<context>
    <name>ProgressGrid</name>
    <message>
        <source>passed</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>verfehlt</translation>
    </message>
    <message>
        <source>no such puzzle</source>
        <translation>keine solche Aufgabe</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>Stand %1</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2: %3</source>
        <translation>Buch %1, Aufgabe %2: %3</translation>
    </message>
    <message>
        <source>click to change</source>
        <translation>zum Wechseln klicken</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>On</source>
        <comment>the grid&apos;s heading over the book numbers: keep it to two letters</comment>
        <translation>Bu</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Buch %1</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Saved.</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>A puzzle keeps at most %1 recorded moves (a castling counts as two), and this line has them all. Press Save to keep it.</source>
        <translation>Eine Aufgabe fasst höchstens %1 aufgenommene Züge (eine Rochade zählt doppelt), und diese Variante hat sie alle. Drücken Sie „Speichern“, um sie zu behalten.</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Pech</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not text</source>
        <translation>sie ist kein Text</translation>
    </message>
    <message>
        <source>it holds control characters</source>
        <translation>sie enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>line %1 is no section, setting or comment</source>
        <translation>Zeile %1 ist weder Abschnitt noch Einstellung noch Kommentar</translation>
    </message>
    <message>
        <source>its format is broken</source>
        <translation>ihr Format ist beschädigt</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2) and cannot be set aside (%3): the program starts from its default settings, and saving one will replace it.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden (%2) und nicht beiseitegelegt werden (%3): Das Programm beginnt mit seinen Standardeinstellungen, und das Speichern einer Einstellung ersetzt sie.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). It is kept as &quot;%3&quot;, and the program starts from its default settings.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden (%2). Sie wird als „%3“ aufbewahrt, und das Programm beginnt mit seinen Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Cannot lock the folder &quot;%1&quot;, so a second Brennolix started on it would not be noticed.</source>
        <translation>Der Ordner „%1“ kann nicht gesperrt werden, daher würde ein zweites darauf gestartetes Brennolix nicht bemerkt.</translation>
    </message>
    <message>
        <source>Brennolix is already running with the collections in &quot;%1&quot; (process %2 on %3), but it does not answer. Close that Brennolix, or end it, and start again. If no Brennolix runs there, remove the file &quot;%4&quot;.</source>
        <translation>Brennolix läuft bereits mit den Sammlungen in „%1“ (Prozess %2 auf %3), antwortet aber nicht. Schließen oder beenden Sie dieses Brennolix und starten Sie neu. Läuft dort kein Brennolix, entfernen Sie die Datei „%4“.</translation>
    </message>
    <message>
        <source>Cannot listen for a second start of Brennolix (%1): one would not bring this window forward.</source>
        <translation>Auf einen zweiten Start von Brennolix kann nicht gehört werden (%1): Er würde dieses Fenster nicht nach vorn holen.</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>&amp;Sound On/Off</source>
        <translation>&amp;Ton an/aus</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>Ton ist an</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Ton ist aus</translation>
    </message>
</context>
<context>
    <name>SourcesView</name>
    <message>
        <source>Book %1, puzzle %2</source>
        <translation>Buch %1, Aufgabe %2</translation>
    </message>
    <message>
        <source>No imported puzzles in %1.</source>
        <translation>Keine importierten Aufgaben in %1.</translation>
    </message>
    <message>
        <source>On the board:</source>
        <translation>Auf dem Brett:</translation>
    </message>
    <message>
        <source>Imported into %1:</source>
        <translation>Importiert in %1:</translation>
    </message>
    <message>
        <source>%1 puzzles.</source>
        <translation>%1 Aufgaben.</translation>
    </message>
</context>
<context>
    <name>SpeedDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>SpeedFrame</name>
    <message>
        <source>Piece Drag Speed</source>
        <translation>Zugtempo der Figuren</translation>
    </message>
    <message>
        <source>Seconds to wait</source>
        <translation>Sekunden Pause</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Zügig</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Ruhig</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Normal</translation>
    </message>
</context>
<context>
    <name>SpeedText</name>
    <message>
        <source>Not a speed: the one in use stays</source>
        <translation>Kein Tempo: das bisherige bleibt</translation>
    </message>
    <message>
        <source>0 ms per step: measured again</source>
        <translation>0 ms pro Schritt: wird neu gemessen</translation>
    </message>
    <message>
        <source>under 0.001</source>
        <translation>unter 0,001</translation>
    </message>
    <message>
        <source>%1 ms per step</source>
        <translation>%1 ms pro Schritt</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Free software under the GNU GPL 3 or later</source>
        <translation>Freie Software unter der GNU GPL 3 oder später</translation>
    </message>
    <message>
        <source>Puzzles: composers, masters&apos; games, opening theory.</source>
        <translation>Aufgaben: Komponisten, Meisterpartien, Eröffnungstheorie.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Check Mate!</source>
        <translation>Schachmatt!</translation>
    </message>
    <message>
        <source>End!</source>
        <translation>Ende!</translation>
    </message>
    <message>
        <source>Last move: White %1.</source>
        <translation>Letzter Zug: Weiß %1.</translation>
    </message>
    <message>
        <source>Last move: Black %1.</source>
        <translation>Letzter Zug: Schwarz %1.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>%1: from %2 to %3</source>
        <translation>%1: von %2 nach %3</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2.</source>
        <translation>Buch %1, Aufgabe %2.</translation>
    </message>
    <message>
        <source>Good!</source>
        <translation>Gut!</translation>
    </message>
    <message>
        <source>%1 plays %2.</source>
        <translation>%1 spielt %2.</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>%1 will not land there.</source>
        <translation>%1 zieht nicht dorthin.</translation>
    </message>
    <message>
        <source>The move is %1.</source>
        <translation>Der Zug ist %1.</translation>
    </message>
    <message>
        <source>%1 moves...</source>
        <translation>%1 zieht...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>%1 replies %2.</source>
        <translation>%1 antwortet %2.</translation>
    </message>
    <message>
        <source>Click anywhere on the board for the next test.</source>
        <translation>Klicken Sie irgendwo auf das Brett für die nächste Aufgabe.</translation>
    </message>
    <message>
        <source>Miss.</source>
        <translation>Fehler.</translation>
    </message>
    <message>
        <source>%1 should move here.</source>
        <translation>%1 soll hierhin ziehen.</translation>
    </message>
    <message>
        <source> The line: %1.</source>
        <translation> Die Variante: %1.</translation>
    </message>
</context>
</TS>
