<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Brennolix</source>
        <translation>Acerca de Brennolix</translation>
    </message>
    <message>
        <source>Drills chess puzzles: mates, endings, combinations, tactics and openings.</source>
        <translation>Entrena problemas de ajedrez: mates, finales, combinaciones, táctica y aperturas.</translation>
    </message>
    <message>
        <source>Chess Training System</source>
        <translation>Sistema de entrenamiento de ajedrez</translation>
    </message>
    <message>
        <source>Brennolix is free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Brennolix es software libre bajo la Licencia Pública General de GNU, versión 3 o posterior. Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>Assist</name>
    <message>
        <source>It is checkmate. Click anywhere on the board for the next test</source>
        <translation>Es jaque mate. Haga clic en cualquier parte del tablero para el siguiente problema</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>white king</source>
        <translation>rey blanco</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>rey negro</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dama blanca</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dama negra</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre blanca</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre negra</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>alfil blanco</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>alfil negro</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>caballo blanco</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>caballo negro</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>peón blanco</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>peón negro</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Juegan las negras.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Juegan las blancas.</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>reyes</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>damas</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>torres</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>alfiles</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>caballos</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>peones</translation>
    </message>
    <message>
        <source>No %1.</source>
        <translation>No hay %1.</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 está vacía.</translation>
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
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Cleared.</source>
        <translation>Borrado.</translation>
    </message>
    <message>
        <source>No move yet.</source>
        <translation>Aún no hay jugada.</translation>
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
        <translation>Mates 1</translation>
    </message>
    <message>
        <source>Mates 2</source>
        <translation>Mates 2</translation>
    </message>
    <message>
        <source>Mates 3</source>
        <translation>Mates 3</translation>
    </message>
    <message>
        <source>Endings 1</source>
        <translation>Finales 1</translation>
    </message>
    <message>
        <source>Endings 2</source>
        <translation>Finales 2</translation>
    </message>
    <message>
        <source>Endings 3</source>
        <translation>Finales 3</translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation>Combinaciones</translation>
    </message>
    <message>
        <source>Tactics 1</source>
        <translation>Táctica 1</translation>
    </message>
    <message>
        <source>Najdorf 1</source>
        <translation>Najdorf 1</translation>
    </message>
    <message>
        <source>Kings Indian 1</source>
        <translation>India de rey 1</translation>
    </message>
    <message>
        <source>Kings Indian 2</source>
        <translation>India de rey 2</translation>
    </message>
    <message>
        <source>Tactics 2</source>
        <translation>Táctica 2</translation>
    </message>
    <message>
        <source>Najdorf 2</source>
        <translation>Najdorf 2</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francesa</translation>
    </message>
    <message>
        <source>Sicilian 1</source>
        <translation>Siciliana 1</translation>
    </message>
    <message>
        <source>Sicilian 2</source>
        <translation>Siciliana 2</translation>
    </message>
    <message>
        <source>Alekhine</source>
        <translation>Alekhine</translation>
    </message>
    <message>
        <source>Petrov</source>
        <translation>Petrov</translation>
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
        <translation>Siciliana 3</translation>
    </message>
    <message>
        <source>Master Mates 1</source>
        <translation>Mates maestros 1</translation>
    </message>
</context>
<context>
    <name>CollectionFile</name>
    <message>
        <source>Cannot %1 the collection &quot;%2&quot;: it is not a plain file.</source>
        <translation>No se puede %1 la colección «%2»: no es un archivo normal.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abrir</translation>
    </message>
    <message>
        <source>Cannot open the collection &quot;%1&quot;: %2</source>
        <translation>No se puede abrir la colección «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read the collection &quot;%1&quot;: %2</source>
        <translation>No se puede leer la colección «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save the collection &quot;%1&quot;: %2</source>
        <translation>No se puede guardar la colección «%1»: %2</translation>
    </message>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>it is no longer the file that was read (moved, replaced or deleted).</source>
        <translation>ya no es el archivo que se leyó (movido, sustituido o borrado).</translation>
    </message>
    <message>
        <source>Cannot add to the collection &quot;%1&quot;: %2</source>
        <translation>No se puede ampliar la colección «%1»: %2</translation>
    </message>
    <message>
        <source>add to</source>
        <translation>ampliar</translation>
    </message>
    <message>
        <source>The collection &quot;%1&quot; was not read, so it is not saved.</source>
        <translation>La colección «%1» no se leyó, así que no se guarda.</translation>
    </message>
    <message>
        <source>Cannot save the collection &quot;%1&quot;: it holds no puzzle any more (replaced since it was read).</source>
        <translation>No se puede guardar la colección «%1»: ya no contiene ningún problema (sustituida desde que se leyó).</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2</source>
        <translation>problema %1 del libro %2</translation>
    </message>
    <message>
        <source>The collection &quot;%1&quot; was saved without the status given to %2: another program replaced that puzzle since it was read.</source>
        <translation>La colección «%1» se guardó sin el estado dado a %2: otro programa sustituyó ese problema desde que se leyó.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>No se puede copiar «%1» a «%2».</translation>
    </message>
    <message>
        <source>Cannot change to the folder &quot;%1&quot;.</source>
        <translation>No se puede entrar en la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Setting piece move speed...</source>
        <translation>Ajustando la velocidad
de las piezas...</translation>
    </message>
    <message>
        <source>No move is due: press the board to go on.</source>
        <translation>No toca ninguna jugada: pulse el tablero para seguir.</translation>
    </message>
    <message>
        <source>%1. Type a move such as Nf3, or a square such as e4.</source>
        <translation>%1. Escriba una jugada como Nf3 o una casilla como e4.</translation>
    </message>
    <message>
        <source>Click the square where %1 will move to.</source>
        <translation>Haga clic en la casilla adonde moverán las %1.</translation>
    </message>
    <message>
        <source>OR click the piece that will move.</source>
        <translation>O haga clic en la pieza que se moverá.</translation>
    </message>
    <message>
        <source>&lt;- Click on the Show me button to see the answer.</source>
        <translation>&lt;- Haga clic en «Solución» para ver la respuesta.</translation>
    </message>
    <message>
        <source>Click on the square that %1 should land on.</source>
        <translation>Haga clic en la casilla adonde deben mover las %1.</translation>
    </message>
    <message>
        <source>No puzzles. Load a different book</source>
        <translation>No hay problemas. Cargue otro libro</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>¿Reiniciar?</translation>
    </message>
    <message>
        <source>Reset Cancelled</source>
        <translation>Reinicio cancelado</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <translation>Reiniciando todas las jugadas.
Espere, por favor...</translation>
    </message>
    <message>
        <source>Nothing is due for review. The next puzzle is due %1.</source>
        <translation>No hay nada que repasar. El próximo problema toca el %1.</translation>
    </message>
    <message>
        <source>Nothing is due for review. A puzzle comes up for review once you have attempted it.</source>
        <translation>No hay nada que repasar. Un problema vuelve a repaso una vez que lo ha intentado.</translation>
    </message>
    <message>
        <source>Review: 1 puzzle due. Click the square that %1 should land on.</source>
        <translation>Repaso: 1 problema pendiente. Haga clic en la casilla adonde deben mover las %1.</translation>
    </message>
    <message>
        <source>Review: %1 puzzles due. Click the square that %2 should land on.</source>
        <translation>Repaso: %1 problemas pendientes. Haga clic en la casilla adonde deben mover las %2.</translation>
    </message>
    <message>
        <source>Review done. The next puzzle is due %1.</source>
        <translation>Repaso terminado. El próximo problema toca el %1.</translation>
    </message>
    <message>
        <source>Review done.</source>
        <translation>Repaso terminado.</translation>
    </message>
</context>
<context>
    <name>FeedbackFrame</name>
    <message>
        <source>Report a problem or suggest a puzzle on the issue tracker of the page you got Brennolix from (the README, &quot;Reporting a problem&quot;).</source>
        <translation>Informe de un fallo o proponga un problema en el gestor de incidencias de la página de donde obtuvo Brennolix (véase el README, «Reporting a problem»).</translation>
    </message>
    <message>
        <source>Report a problem or suggest a puzzle at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Informe de un fallo o proponga un problema en &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Document %1</source>
        <translation>Documento %1</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>FigureNames</name>
    <message>
        <source>Score</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Pass mark</source>
        <translation>Nota de aprobado</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Right presses</source>
        <translation>Clics correctos</translation>
    </message>
    <message>
        <source>Right presses %1 of %2</source>
        <translation>Clics correctos %1 de %2</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Problema</translation>
    </message>
</context>
<context>
    <name>HelpGuide</name>
    <message>
        <source>Brennolix Guide</source>
        <translation>Guía de Brennolix</translation>
    </message>
    <message>
        <source>The guide could not be read from the program.</source>
        <translation>No se pudo leer la guía del programa.</translation>
    </message>
    <message>
        <source>Click on the square where %1 should move.</source>
        <translation>Haga clic en la casilla adonde deben mover las %1.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>:/help/guide.html</source>
        <comment>the guide&apos;s page in this language</comment>
        <translation>:/help/guide_es.html</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The training history %1 cannot be opened: %2. Attempts are not kept this time.</source>
        <translation>No se puede abrir el historial de entrenamiento %1: %2. Esta vez no se guardan los intentos.</translation>
    </message>
    <message>
        <source>The training history cannot be kept: the SQLite driver of Qt (Debian&apos;s libqt6sql6-sqlite) is not installed.</source>
        <translation>No se puede llevar el historial de entrenamiento: el controlador SQLite de Qt (paquete de Debian libqt6sql6-sqlite) no está instalado.</translation>
    </message>
    <message>
        <source>could not be brought up to date</source>
        <translation>no se pudo actualizar</translation>
    </message>
    <message>
        <source>it is damaged or not a database: %1</source>
        <translation>está dañado o no es una base de datos: %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s database</source>
        <translation>es la base de datos de otro programa</translation>
    </message>
    <message>
        <source>The training history %1 was written by a newer Brennolix. It is left as it is, and attempts are not kept until that version runs again.</source>
        <translation>El historial de entrenamiento %1 lo escribió un Brennolix más reciente. Se deja como está, y no se guardan intentos hasta que vuelva a usarse esa versión.</translation>
    </message>
    <message>
        <source>The training history %1 could not be used (%2). %3 A new history was started.</source>
        <translation>El historial de entrenamiento %1 no se pudo usar (%2). %3 Se empezó un historial nuevo.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Se guardó como %1.</translation>
    </message>
    <message>
        <source>It could not be kept aside and was removed.</source>
        <translation>No se pudo apartar y se eliminó.</translation>
    </message>
    <message>
        <source>The training history %1 %2: %3</source>
        <translation>El historial de entrenamiento %1 %2: %3</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>could not take an attempt</source>
        <translation>no pudo registrar un intento</translation>
    </message>
    <message>
        <source>could not take a reset</source>
        <translation>no pudo registrar un reinicio</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Accuracy</source>
        <translation>Acierto</translation>
    </message>
    <message>
        <source>The last %1 weeks</source>
        <translation>Las últimas %1 semanas</translation>
    </message>
    <message>
        <source>Puzzles per day</source>
        <translation>Problemas por día</translation>
    </message>
    <message>
        <source>Accuracy per day</source>
        <translation>Acierto por día</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Cycles through %1 (%2 puzzles)</source>
        <translation>Ciclos por %1 (%2 problemas)</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1/%2 so far</source>
        <translation>%1/%2 hasta ahora</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reiniciado</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>No attempts yet. Choose a collection in the Books panel and solve a puzzle: every attempt is kept here with its result and its time, and the plots and the hardest puzzles fill in as you train.</source>
        <translation>Aún no hay intentos. Elija una colección en el panel Libros y resuelva un problema: cada intento se guarda aquí con su resultado y su tiempo, y los gráficos y los problemas más difíciles se llenan a medida que entrena.</translation>
    </message>
    <message>
        <source>No attempt in the last %1 weeks. Solve a puzzle today and this plot starts.</source>
        <translation>Ningún intento en las últimas %1 semanas. Resuelva hoy un problema y este gráfico empieza.</translation>
    </message>
    <message>
        <source>&amp;Cycles of:</source>
        <translation>&amp;Ciclos de:</translation>
    </message>
    <message>
        <source>Hardest puzzles (most misses)</source>
        <translation>Problemas más difíciles (más fallos)</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>No puzzle missed yet. A puzzle you miss, or whose answer you ask to see, is listed here, the most missed first.</source>
        <translation>Aún no ha fallado ningún problema. Un problema que falle, o cuya solución pida ver, aparece aquí, el más fallado primero.</translation>
    </message>
    <message>
        <source>1 attempt kept</source>
        <translation>1 intento guardado</translation>
    </message>
    <message>
        <source>%1 attempts kept</source>
        <translation>%1 intentos guardados</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2</source>
        <translation>No se pudo escribir el historial en %1: %2</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Sources of imported puzzles</source>
        <translation>&amp;Fuentes de los problemas importados</translation>
    </message>
    <message>
        <source>On %1: puzzles %2, right %3%.</source>
        <translation>El %1: problemas %2, acertados %3 %.</translation>
    </message>
    <message>
        <source>On %1 days: puzzles %2, right %3%. Last, %4: puzzles %5, right %6%.</source>
        <translation>En %1 días: problemas %2, acertados %3 %. Último, %4: problemas %5, acertados %6 %.</translation>
    </message>
    <message>
        <source>Cycle %1: %2 of %3 puzzles, %4 min, right %5%.</source>
        <translation>Ciclo %1: %2 de %3 problemas, %4 min, acertados %5 %.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>En curso.</translation>
    </message>
    <message>
        <source>Puzzles and accuracy by day</source>
        <translation>Problemas y acierto por día</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Ciclos</translation>
    </message>
</context>
<context>
    <name>HistoryWiring</name>
    <message>
        <source>%1: %2 due</source>
        <translation>%1: %2 pendientes</translation>
    </message>
    <message>
        <source>1 puzzle due for review: File &gt; Review due puzzles</source>
        <translation>1 problema pendiente de repaso: Archivo &gt; Repasar pendientes</translation>
    </message>
    <message>
        <source>%1 puzzles due for review: File &gt; Review due puzzles</source>
        <translation>%1 problemas pendientes de repaso: Archivo &gt; Repasar pendientes</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import puzzles</source>
        <translation>Importar problemas</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>All five</source>
        <translation>Los cinco</translation>
    </message>
    <message>
        <source>&amp;Only fill free places (replace nothing)</source>
        <translation>&amp;Solo llenar huecos libres (no sustituir nada)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>By the depth</source>
        <translation>Según la profundidad</translation>
    </message>
    <message>
        <source>How long one search may take before the import stops. By the depth: 60 s up to depth 18, twice that for every three plies more.</source>
        <translation>Cuánto puede durar una búsqueda antes de que la importación se detenga. Según la profundidad: 60 s hasta profundidad 18, el doble por cada tres medias jugadas más.</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Informe de importación</translation>
    </message>
    <message>
        <source>PGN (with [FEN]), EPD (bm, pv) or a puzzle CSV (PuzzleId,FEN,Moves). Every puzzle is proven by Stockfish before it is offered.</source>
        <translation>PGN (con [FEN]), EPD (bm, pv) o un CSV de problemas (PuzzleId,FEN,Moves). Stockfish comprueba cada problema antes de ofrecerlo.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Co&amp;llection:</source>
        <translation>Co&amp;lección:</translation>
    </message>
    <message>
        <source>Boo&amp;k:</source>
        <translation>Li&amp;bro:</translation>
    </message>
    <message>
        <source>Engine &amp;depth:</source>
        <translation>&amp;Profundidad del motor:</translation>
    </message>
    <message>
        <source>T&amp;ime limit a search:</source>
        <translation>&amp;Tiempo máx. por búsqueda:</translation>
    </message>
    <message>
        <source>Puzzles (*.pgn *.epd *.csv);;All files (*)</source>
        <translation>Problemas (*.pgn *.epd *.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Reading: %1 puzzles...</source>
        <translation>Leyendo: %1 problemas...</translation>
    </message>
    <message>
        <source>Proving %1 of %2 puzzles...</source>
        <translation>Comprobando %1 de %2 problemas...</translation>
    </message>
    <message>
        <source>Proving 1 of %1 puzzles...</source>
        <translation>Comprobando 1 de %1 problemas...</translation>
    </message>
    <message>
        <source>Add the %1 accepted puzzles to the free places of book %2 of %3?</source>
        <translation>¿Añadir los %1 problemas aceptados a los huecos libres del libro %2 de %3?</translation>
    </message>
    <message>
        <source>Replace book %1 of %2 with the %3 accepted puzzles?

The records they replace are kept in %4 first.</source>
        <translation>¿Sustituir el libro %1 de %2 por los %3 problemas aceptados?

Las entradas sustituidas se guardan antes en %4.</translation>
    </message>
    <message>
        <source>
Nothing was written.</source>
        <translation>
No se escribió nada.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Next</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>Review &amp;due puzzles</source>
        <translation>&amp;Repasar pendientes</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Import puzzles...</source>
        <translation>&amp;Importar problemas...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>F&amp;eedBack</source>
        <translation>&amp;Comentarios</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Finish for me, or Next</source>
        <translation>Acabar por mí, o Siguiente</translation>
    </message>
    <message>
        <source>Send to Tray</source>
        <translation>Enviar a la bandeja</translation>
    </message>
    <message>
        <source>There is no tray currently available</source>
        <translation>No hay ninguna bandeja del sistema disponible</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>A&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Show me</source>
        <translation>Sol&amp;ución</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Re&amp;petir</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Adela&amp;nte</translation>
    </message>
    <message>
        <source>&amp;Send to Tray</source>
        <translation>Enviar a la bande&amp;ja</translation>
    </message>
    <message>
        <source>&amp;Finish for me...</source>
        <translation>Aca&amp;bar por mí...</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>Grab&amp;ar</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>G&amp;uardar</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Editar</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Hinter</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Board Color</source>
        <translation>Color del tablero</translation>
    </message>
    <message>
        <source>&amp;Change Board Color</source>
        <translation>&amp;Cambiar el color</translation>
    </message>
    <message>
        <source>&amp;Set to Default Color</source>
        <translation>Color &amp;predeterminado</translation>
    </message>
    <message>
        <source>Hint Square</source>
        <translation>Casilla de pista</translation>
    </message>
    <message>
        <source>&amp;Hide Talking Box</source>
        <translation>&amp;Ocultar el texto</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Merrowind</source>
        <translation>Merrowind</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
</context>
<context>
    <name>PaletteKeys</name>
    <message>
        <source>Palette: %1</source>
        <translation>Paleta: %1</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The print picture could not be saved as &quot;%1&quot; in %2: %3. The picture shown here will be printed instead.</source>
        <translation>No se pudo guardar la imagen de impresión como «%1» en %2: %3. Se imprimirá en su lugar la imagen mostrada aquí.</translation>
    </message>
    <message>
        <source>The print picture &quot;%1&quot; could not be read. The picture held in memory is printed instead.</source>
        <translation>No se pudo leer la imagen de impresión «%1». Se imprime en su lugar la imagen en memoria.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>%1, book %2, puzzle %3</source>
        <translation>%1, libro %2, problema %3</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Juegan las %1</translation>
    </message>
    <message>
        <source>the picture could not be turned into a bitmap</source>
        <translation>no se pudo convertir la imagen en mapa de bits</translation>
    </message>
</context>
<context>
    <name>ProgressGrid</name>
    <message>
        <source>passed</source>
        <translation>resuelto</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>fallado</translation>
    </message>
    <message>
        <source>no such puzzle</source>
        <translation>no existe el problema</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>estado %1</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2: %3</source>
        <translation>Libro %1, problema %2: %3</translation>
    </message>
    <message>
        <source>click to change</source>
        <translation>haga clic para cambiar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>On</source>
        <comment>the grid&apos;s heading over the book numbers: keep it to two letters</comment>
        <translation>Li</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Libro %1</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Saved.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>A puzzle keeps at most %1 recorded moves (a castling counts as two), and this line has them all. Press Save to keep it.</source>
        <translation>Un problema guarda como mucho %1 jugadas grabadas (un enroque cuenta como dos), y esta línea las tiene todas. Pulse «Guardar» para conservarla.</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Go</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nvo.</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Mal</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>it holds control characters</source>
        <translation>contiene caracteres de control</translation>
    </message>
    <message>
        <source>line %1 is no section, setting or comment</source>
        <translation>la línea %1 no es ni sección, ni ajuste, ni comentario</translation>
    </message>
    <message>
        <source>its format is broken</source>
        <translation>su formato está dañado</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2) and cannot be set aside (%3): the program starts from its default settings, and saving one will replace it.</source>
        <translation>No se puede leer el archivo de ajustes «%1» (%2) ni apartarlo (%3): el programa empieza con sus ajustes predeterminados, y guardar uno lo sustituirá.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). It is kept as &quot;%3&quot;, and the program starts from its default settings.</source>
        <translation>No se puede leer el archivo de ajustes «%1» (%2). Se guarda como «%3», y el programa empieza con sus ajustes predeterminados.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Cannot lock the folder &quot;%1&quot;, so a second Brennolix started on it would not be noticed.</source>
        <translation>No se puede bloquear la carpeta «%1», así que no se notaría un segundo Brennolix abierto sobre ella.</translation>
    </message>
    <message>
        <source>Brennolix is already running with the collections in &quot;%1&quot; (process %2 on %3), but it does not answer. Close that Brennolix, or end it, and start again. If no Brennolix runs there, remove the file &quot;%4&quot;.</source>
        <translation>Brennolix ya está en marcha con las colecciones de «%1» (proceso %2 en %3), pero no responde. Cierre o termine ese Brennolix y vuelva a empezar. Si no hay ningún Brennolix allí, borre el archivo «%4».</translation>
    </message>
    <message>
        <source>Cannot listen for a second start of Brennolix (%1): one would not bring this window forward.</source>
        <translation>No se puede esperar un segundo inicio de Brennolix (%1): no traería esta ventana al frente.</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>&amp;Sound On/Off</source>
        <translation>&amp;Sonido sí/no</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>Con sonido</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Sin sonido</translation>
    </message>
</context>
<context>
    <name>SourcesView</name>
    <message>
        <source>Book %1, puzzle %2</source>
        <translation>Libro %1, problema %2</translation>
    </message>
    <message>
        <source>No imported puzzles in %1.</source>
        <translation>No hay problemas importados en %1.</translation>
    </message>
    <message>
        <source>On the board:</source>
        <translation>En el tablero:</translation>
    </message>
    <message>
        <source>Imported into %1:</source>
        <translation>Importados en %1:</translation>
    </message>
    <message>
        <source>%1 puzzles.</source>
        <translation>%1 problemas.</translation>
    </message>
</context>
<context>
    <name>SpeedDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
</context>
<context>
    <name>SpeedFrame</name>
    <message>
        <source>Piece Drag Speed</source>
        <translation>Velocidad de las piezas</translation>
    </message>
    <message>
        <source>Seconds to wait</source>
        <translation>Segundos de pausa</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Rápido</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Lento</translation>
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
        <translation>No es una velocidad: se mantiene la actual</translation>
    </message>
    <message>
        <source>0 ms per step: measured again</source>
        <translation>0 ms por paso: se mide de nuevo</translation>
    </message>
    <message>
        <source>under 0.001</source>
        <translation>menos de 0,001</translation>
    </message>
    <message>
        <source>%1 ms per step</source>
        <translation>%1 ms por paso</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Free software under the GNU GPL 3 or later</source>
        <translation>Software libre bajo la GNU GPL 3 o posterior</translation>
    </message>
    <message>
        <source>Puzzles: composers, masters&apos; games, opening theory.</source>
        <translation>Problemas: compositores, partidas de maestros, aperturas.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Check Mate!</source>
        <translation>¡Jaque mate!</translation>
    </message>
    <message>
        <source>End!</source>
        <translation>¡Fin!</translation>
    </message>
    <message>
        <source>Last move: White %1.</source>
        <translation>Última jugada: blancas %1.</translation>
    </message>
    <message>
        <source>Last move: Black %1.</source>
        <translation>Última jugada: negras %1.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negras</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blancas</translation>
    </message>
    <message>
        <source>%1: from %2 to %3</source>
        <translation>%1: de %2 a %3</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2.</source>
        <translation>Libro %1, problema %2.</translation>
    </message>
    <message>
        <source>Good!</source>
        <translation>¡Bien!</translation>
    </message>
    <message>
        <source>%1 plays %2.</source>
        <translation>Las %1 juegan %2.</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Correcto: %1</translation>
    </message>
    <message>
        <source>%1 will not land there.</source>
        <translation>Las %1 no mueven ahí.</translation>
    </message>
    <message>
        <source>The move is %1.</source>
        <translation>La jugada es %1.</translation>
    </message>
    <message>
        <source>%1 moves...</source>
        <translation>Mueven las %1...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>%1 replies %2.</source>
        <translation>Las %1 responden %2.</translation>
    </message>
    <message>
        <source>Click anywhere on the board for the next test.</source>
        <translation>Haga clic en cualquier parte del tablero para el siguiente problema.</translation>
    </message>
    <message>
        <source>Miss.</source>
        <translation>Fallo.</translation>
    </message>
    <message>
        <source>%1 should move here.</source>
        <translation>Las %1 deben mover aquí.</translation>
    </message>
    <message>
        <source> The line: %1.</source>
        <translation> La línea: %1.</translation>
    </message>
</context>
</TS>
