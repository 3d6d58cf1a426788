<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Brennolix</source>
        <translation>À propos de Brennolix</translation>
    </message>
    <message>
        <source>Drills chess puzzles: mates, endings, combinations, tactics and openings.</source>
        <translation>Entraîne aux problèmes d&apos;échecs : mats, finales, combinaisons, tactique et ouvertures.</translation>
    </message>
    <message>
        <source>Chess Training System</source>
        <translation>Système d&apos;entraînement aux échecs</translation>
    </message>
    <message>
        <source>Brennolix is free software under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Brennolix est un logiciel libre sous licence publique générale GNU, version 3 ou ultérieure. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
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
        <translation>C&apos;est mat. Cliquez n&apos;importe où sur l&apos;échiquier pour le problème suivant</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>white king</source>
        <translation>roi blanc</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>roi noir</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dame blanche</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dame noire</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>tour blanche</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>tour noire</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>fou blanc</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>fou noir</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavalier blanc</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavalier noir</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Black to move.</source>
        <translation>Les Noirs jouent.</translation>
    </message>
    <message>
        <source>White to move.</source>
        <translation>Les Blancs jouent.</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>rooks</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>bishops</source>
        <translation>fou</translation>
    </message>
    <message>
        <source>knights</source>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>pawns</source>
        <translation>pion</translation>
    </message>
    <message>
        <source>No %1.</source>
        <translation>Pas de %1.</translation>
    </message>
    <message>
        <source>File %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Rank %1</source>
        <translation>Rangée %1</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
</context>
<context>
    <name>BoardWidget</name>
    <message>
        <source>Board</source>
        <translation>Échiquier</translation>
    </message>
    <message>
        <source>Cleared.</source>
        <translation>Effacé.</translation>
    </message>
    <message>
        <source>No move yet.</source>
        <translation>Aucun coup pour le moment.</translation>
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
        <translation>Mats 1</translation>
    </message>
    <message>
        <source>Mates 2</source>
        <translation>Mats 2</translation>
    </message>
    <message>
        <source>Mates 3</source>
        <translation>Mats 3</translation>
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
        <translation>Combinaisons</translation>
    </message>
    <message>
        <source>Tactics 1</source>
        <translation>Tactique 1</translation>
    </message>
    <message>
        <source>Najdorf 1</source>
        <translation>Najdorf 1</translation>
    </message>
    <message>
        <source>Kings Indian 1</source>
        <translation>Est-indienne 1</translation>
    </message>
    <message>
        <source>Kings Indian 2</source>
        <translation>Est-indienne 2</translation>
    </message>
    <message>
        <source>Tactics 2</source>
        <translation>Tactique 2</translation>
    </message>
    <message>
        <source>Najdorf 2</source>
        <translation>Najdorf 2</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Française</translation>
    </message>
    <message>
        <source>Sicilian 1</source>
        <translation>Sicilienne 1</translation>
    </message>
    <message>
        <source>Sicilian 2</source>
        <translation>Sicilienne 2</translation>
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
        <translation>Sicilienne 3</translation>
    </message>
    <message>
        <source>Master Mates 1</source>
        <translation>Mats maîtres 1</translation>
    </message>
</context>
<context>
    <name>CollectionFile</name>
    <message>
        <source>Cannot %1 the collection &quot;%2&quot;: it is not a plain file.</source>
        <translation>Impossible %1 la collection « %2 » : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>d&apos;ouvrir</translation>
    </message>
    <message>
        <source>Cannot open the collection &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir la collection « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot read the collection &quot;%1&quot;: %2</source>
        <translation>Impossible de lire la collection « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot save the collection &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer la collection « %1 » : %2</translation>
    </message>
    <message>
        <source>save</source>
        <translation>d&apos;enregistrer</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>it is no longer the file that was read (moved, replaced or deleted).</source>
        <translation>ce n&apos;est plus le fichier qui a été lu (déplacé, remplacé ou supprimé).</translation>
    </message>
    <message>
        <source>Cannot add to the collection &quot;%1&quot;: %2</source>
        <translation>Impossible de compléter la collection « %1 » : %2</translation>
    </message>
    <message>
        <source>add to</source>
        <translation>de compléter</translation>
    </message>
    <message>
        <source>The collection &quot;%1&quot; was not read, so it is not saved.</source>
        <translation>La collection « %1 » n&apos;a pas été lue, elle n&apos;est donc pas enregistrée.</translation>
    </message>
    <message>
        <source>Cannot save the collection &quot;%1&quot;: it holds no puzzle any more (replaced since it was read).</source>
        <translation>Impossible d&apos;enregistrer la collection « %1 » : elle ne contient plus aucun problème (remplacée depuis sa lecture).</translation>
    </message>
    <message>
        <source>puzzle %1 of book %2</source>
        <translation>problème %1 du livre %2</translation>
    </message>
    <message>
        <source>The collection &quot;%1&quot; was saved without the status given to %2: another program replaced that puzzle since it was read.</source>
        <translation>La collection « %1 » a été enregistrée sans l&apos;état donné à %2 : un autre programme a remplacé ce problème depuis sa lecture.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de copier « %1 » vers « %2 ».</translation>
    </message>
    <message>
        <source>Cannot change to the folder &quot;%1&quot;.</source>
        <translation>Impossible d&apos;aller dans le dossier « %1 ».</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>Setting piece move speed...</source>
        <translation>Réglage de la vitesse des pièces...</translation>
    </message>
    <message>
        <source>No move is due: press the board to go on.</source>
        <translation>Aucun coup attendu : cliquez sur l&apos;échiquier pour continuer.</translation>
    </message>
    <message>
        <source>%1. Type a move such as Nf3, or a square such as e4.</source>
        <translation>%1. Tapez un coup comme Nf3, ou une case comme e4.</translation>
    </message>
    <message>
        <source>Click the square where %1 will move to.</source>
        <translation>Cliquez sur la case où les %1 vont jouer.</translation>
    </message>
    <message>
        <source>OR click the piece that will move.</source>
        <translation>OU cliquez sur la pièce qui va bouger.</translation>
    </message>
    <message>
        <source>&lt;- Click on the Show me button to see the answer.</source>
        <translation>&lt;- Cliquez sur « Solution » pour voir la réponse.</translation>
    </message>
    <message>
        <source>Click on the square that %1 should land on.</source>
        <translation>Cliquez sur la case où les %1 doivent jouer.</translation>
    </message>
    <message>
        <source>No puzzles. Load a different book</source>
        <translation>Aucun problème. Chargez un autre livre</translation>
    </message>
    <message>
        <source>Reset?</source>
        <translation>Réinitialiser ?</translation>
    </message>
    <message>
        <source>Reset Cancelled</source>
        <translation>Réinitialisation annulée</translation>
    </message>
    <message>
        <source>Re-setting all moves. Please wait...</source>
        <translation>Réinitialisation des coups.
Veuillez patienter...</translation>
    </message>
    <message>
        <source>Nothing is due for review. The next puzzle is due %1.</source>
        <translation>Rien à réviser. Le prochain problème est à réviser le %1.</translation>
    </message>
    <message>
        <source>Nothing is due for review. A puzzle comes up for review once you have attempted it.</source>
        <translation>Rien à réviser. Un problème revient en révision une fois que vous l&apos;avez tenté.</translation>
    </message>
    <message>
        <source>Review: 1 puzzle due. Click the square that %1 should land on.</source>
        <translation>Révision : 1 problème à revoir. Cliquez sur la case où les %1 doivent jouer.</translation>
    </message>
    <message>
        <source>Review: %1 puzzles due. Click the square that %2 should land on.</source>
        <translation>Révision : %1 problèmes à revoir. Cliquez sur la case où les %2 doivent jouer.</translation>
    </message>
    <message>
        <source>Review done. The next puzzle is due %1.</source>
        <translation>Révision terminée. Le prochain problème est à réviser le %1.</translation>
    </message>
    <message>
        <source>Review done.</source>
        <translation>Révision terminée.</translation>
    </message>
</context>
<context>
    <name>FeedbackFrame</name>
    <message>
        <source>Report a problem or suggest a puzzle on the issue tracker of the page you got Brennolix from (the README, &quot;Reporting a problem&quot;).</source>
        <translation>Signalez un problème ou proposez un exercice sur le suivi des tickets de la page d&apos;où vient votre Brennolix (voir le README, « Reporting a problem »).</translation>
    </message>
    <message>
        <source>Report a problem or suggest a puzzle at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Signalez un problème ou proposez un exercice sur &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Document %1</source>
        <translation>Document %1</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>FigureNames</name>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Pass mark</source>
        <translation>Seuil de réussite</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Right presses</source>
        <translation>Clics justes</translation>
    </message>
    <message>
        <source>Right presses %1 of %2</source>
        <translation>Clics justes %1 sur %2</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Problème</translation>
    </message>
</context>
<context>
    <name>HelpGuide</name>
    <message>
        <source>Brennolix Guide</source>
        <translation>Guide de Brennolix</translation>
    </message>
    <message>
        <source>The guide could not be read from the program.</source>
        <translation>Le guide n&apos;a pas pu être lu depuis le programme.</translation>
    </message>
    <message>
        <source>Click on the square where %1 should move.</source>
        <translation>Cliquez sur la case où les %1 doivent jouer.</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <source>:/help/guide.html</source>
        <comment>the guide&apos;s page in this language</comment>
        <translation>:/help/guide_fr.html</translation>
    </message>
</context>
<context>
    <name>HistoryStore</name>
    <message>
        <source>The training history %1 cannot be opened: %2. Attempts are not kept this time.</source>
        <translation>L&apos;historique d&apos;entraînement %1 ne peut pas être ouvert : %2. Les essais ne sont pas conservés cette fois.</translation>
    </message>
    <message>
        <source>The training history cannot be kept: the SQLite driver of Qt (Debian&apos;s libqt6sql6-sqlite) is not installed.</source>
        <translation>L&apos;historique d&apos;entraînement ne peut pas être tenu : le pilote SQLite de Qt (paquet Debian libqt6sql6-sqlite) n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>could not be brought up to date</source>
        <translation>n&apos;a pas pu être mis à jour</translation>
    </message>
    <message>
        <source>it is damaged or not a database: %1</source>
        <translation>il est endommagé ou n&apos;est pas une base de données : %1</translation>
    </message>
    <message>
        <source>it is another program&apos;s database</source>
        <translation>c&apos;est la base de données d&apos;un autre programme</translation>
    </message>
    <message>
        <source>The training history %1 was written by a newer Brennolix. It is left as it is, and attempts are not kept until that version runs again.</source>
        <translation>L&apos;historique d&apos;entraînement %1 a été écrit par un Brennolix plus récent. Il reste tel quel, et les essais ne sont pas conservés tant que cette version ne tourne pas à nouveau.</translation>
    </message>
    <message>
        <source>The training history %1 could not be used (%2). %3 A new history was started.</source>
        <translation>L&apos;historique d&apos;entraînement %1 était inutilisable (%2). %3 Un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>It was kept as %1.</source>
        <translation>Il a été conservé sous %1.</translation>
    </message>
    <message>
        <source>It could not be kept aside and was removed.</source>
        <translation>Il n&apos;a pas pu être mis de côté et a été supprimé.</translation>
    </message>
    <message>
        <source>The training history %1 %2: %3</source>
        <translation>L&apos;historique d&apos;entraînement %1 %2 : %3</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>could not take an attempt</source>
        <translation>n&apos;a pas pu enregistrer un essai</translation>
    </message>
    <message>
        <source>could not take a reset</source>
        <translation>n&apos;a pas pu enregistrer une réinitialisation</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Accuracy</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>The last %1 weeks</source>
        <translation>Les %1 dernières semaines</translation>
    </message>
    <message>
        <source>Puzzles per day</source>
        <translation>Problèmes par jour</translation>
    </message>
    <message>
        <source>Accuracy per day</source>
        <translation>Réussite par jour</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Cycles through %1 (%2 puzzles)</source>
        <translation>Cycles de %1 (%2 problèmes)</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1/%2 so far</source>
        <translation>%1/%2 pour le moment</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>réinitialisé</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>No attempts yet. Choose a collection in the Books panel and solve a puzzle: every attempt is kept here with its result and its time, and the plots and the hardest puzzles fill in as you train.</source>
        <translation>Aucun essai pour le moment. Choisissez une collection dans le panneau Livres et résolvez un problème : chaque essai est conservé ici avec son résultat et sa durée, et les graphiques et les problèmes les plus difficiles se remplissent au fil de l&apos;entraînement.</translation>
    </message>
    <message>
        <source>No attempt in the last %1 weeks. Solve a puzzle today and this plot starts.</source>
        <translation>Aucun essai ces %1 dernières semaines. Résolvez un problème aujourd&apos;hui et ce graphique commence.</translation>
    </message>
    <message>
        <source>&amp;Cycles of:</source>
        <translation>&amp;Cycles de :</translation>
    </message>
    <message>
        <source>Hardest puzzles (most misses)</source>
        <translation>Problèmes les plus difficiles (le plus d&apos;échecs)</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Échecs</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>No puzzle missed yet. A puzzle you miss, or whose answer you ask to see, is listed here, the most missed first.</source>
        <translation>Aucun problème manqué pour le moment. Un problème que vous manquez, ou dont vous demandez la solution, apparaît ici, le plus souvent manqué en premier.</translation>
    </message>
    <message>
        <source>1 attempt kept</source>
        <translation>1 essai conservé</translation>
    </message>
    <message>
        <source>%1 attempts kept</source>
        <translation>%1 essais conservés</translation>
    </message>
    <message>
        <source>The history could not be written to %1: %2</source>
        <translation>L&apos;historique n&apos;a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>Export history</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Sources of imported puzzles</source>
        <translation>&amp;Sources des problèmes importés</translation>
    </message>
    <message>
        <source>On %1: puzzles %2, right %3%.</source>
        <translation>Le %1 : problèmes %2, réussis %3 %.</translation>
    </message>
    <message>
        <source>On %1 days: puzzles %2, right %3%. Last, %4: puzzles %5, right %6%.</source>
        <translation>Sur %1 jours : problèmes %2, réussis %3 %. Dernier jour, %4 : problèmes %5, réussis %6 %.</translation>
    </message>
    <message>
        <source>Cycle %1: %2 of %3 puzzles, %4 min, right %5%.</source>
        <translation>Cycle %1 : %2 problèmes sur %3, %4 min, réussis %5 %.</translation>
    </message>
    <message>
        <source>In progress.</source>
        <translation>En cours.</translation>
    </message>
    <message>
        <source>Puzzles and accuracy by day</source>
        <translation>Problèmes et réussite par jour</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycles</translation>
    </message>
</context>
<context>
    <name>HistoryWiring</name>
    <message>
        <source>%1: %2 due</source>
        <translation>%1 : %2 à revoir</translation>
    </message>
    <message>
        <source>1 puzzle due for review: File &gt; Review due puzzles</source>
        <translation>1 problème à réviser : Fichier &gt; Réviser les problèmes dus</translation>
    </message>
    <message>
        <source>%1 puzzles due for review: File &gt; Review due puzzles</source>
        <translation>%1 problèmes à réviser : Fichier &gt; Réviser les problèmes dus</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import puzzles</source>
        <translation>Importer des problèmes</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>All five</source>
        <translation>Les cinq</translation>
    </message>
    <message>
        <source>&amp;Only fill free places (replace nothing)</source>
        <translation>&amp;Remplir seulement les places libres (ne rien remplacer)</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>By the depth</source>
        <translation>Selon la profondeur</translation>
    </message>
    <message>
        <source>How long one search may take before the import stops. By the depth: 60 s up to depth 18, twice that for every three plies more.</source>
        <translation>Durée maximale d&apos;une recherche avant que l&apos;import s&apos;arrête. Selon la profondeur : 60 s jusqu&apos;à la profondeur 18, le double tous les trois demi-coups de plus.</translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Rapport d&apos;import</translation>
    </message>
    <message>
        <source>PGN (with [FEN]), EPD (bm, pv) or a puzzle CSV (PuzzleId,FEN,Moves). Every puzzle is proven by Stockfish before it is offered.</source>
        <translation>PGN (avec [FEN]), EPD (bm, pv) ou un CSV de problèmes (PuzzleId,FEN,Moves). Chaque problème est vérifié par Stockfish avant d&apos;être proposé.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier :</translation>
    </message>
    <message>
        <source>Co&amp;llection:</source>
        <translation>Co&amp;llection :</translation>
    </message>
    <message>
        <source>Boo&amp;k:</source>
        <translation>Li&amp;vre :</translation>
    </message>
    <message>
        <source>Engine &amp;depth:</source>
        <translation>Pro&amp;fondeur du moteur :</translation>
    </message>
    <message>
        <source>T&amp;ime limit a search:</source>
        <translation>&amp;Temps max. par recherche :</translation>
    </message>
    <message>
        <source>Puzzles (*.pgn *.epd *.csv);;All files (*)</source>
        <translation>Problèmes (*.pgn *.epd *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Reading: %1 puzzles...</source>
        <translation>Lecture : %1 problèmes...</translation>
    </message>
    <message>
        <source>Proving %1 of %2 puzzles...</source>
        <translation>Vérification du problème %1 sur %2...</translation>
    </message>
    <message>
        <source>Proving 1 of %1 puzzles...</source>
        <translation>Vérification du problème 1 sur %1...</translation>
    </message>
    <message>
        <source>Add the %1 accepted puzzles to the free places of book %2 of %3?</source>
        <translation>Ajouter les %1 problèmes acceptés aux places libres du livre %2 de %3 ?</translation>
    </message>
    <message>
        <source>Replace book %1 of %2 with the %3 accepted puzzles?

The records they replace are kept in %4 first.</source>
        <translation>Remplacer le livre %1 de %2 par les %3 problèmes acceptés ?

Les entrées remplacées sont d&apos;abord conservées dans %4.</translation>
    </message>
    <message>
        <source>
Nothing was written.</source>
        <translation>
Rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Next</source>
        <translation>Suit&amp;e</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>Review &amp;due puzzles</source>
        <translation>&amp;Réviser les problèmes dus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Import puzzles...</source>
        <translation>&amp;Importer des problèmes...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>F&amp;eedBack</source>
        <translation>&amp;Commentaires</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Finish for me, or Next</source>
        <translation>Finir à ma place, ou Suite</translation>
    </message>
    <message>
        <source>Send to Tray</source>
        <translation>Réduire dans la barre</translation>
    </message>
    <message>
        <source>There is no tray currently available</source>
        <translation>Aucune zone de notification n&apos;est disponible</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Re&amp;tour</translation>
    </message>
    <message>
        <source>&amp;Show me</source>
        <translation>Sol&amp;ution</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>Re&amp;jouer</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Ava&amp;ncer</translation>
    </message>
    <message>
        <source>&amp;Send to Tray</source>
        <translation>Réduire dans la &amp;barre</translation>
    </message>
    <message>
        <source>&amp;Finish for me...</source>
        <translation>Finir à ma p&amp;lace...</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Re&amp;cord</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Conser&amp;ver</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>Mo&amp;difier</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Hinter</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Board Color</source>
        <translation>Couleur de l&apos;échiquier</translation>
    </message>
    <message>
        <source>&amp;Change Board Color</source>
        <translation>&amp;Changer la couleur</translation>
    </message>
    <message>
        <source>&amp;Set to Default Color</source>
        <translation>Couleur par &amp;défaut</translation>
    </message>
    <message>
        <source>Hint Square</source>
        <translation>Case d&apos;indice</translation>
    </message>
    <message>
        <source>&amp;Hide Talking Box</source>
        <translation>&amp;Masquer le texte</translation>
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
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>PaletteKeys</name>
    <message>
        <source>Palette: %1</source>
        <translation>Palette : %1</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The print picture could not be saved as &quot;%1&quot; in %2: %3. The picture shown here will be printed instead.</source>
        <translation>L&apos;image à imprimer n&apos;a pas pu être enregistrée sous « %1 » dans %2 : %3. L&apos;image affichée ici sera imprimée à la place.</translation>
    </message>
    <message>
        <source>The print picture &quot;%1&quot; could not be read. The picture held in memory is printed instead.</source>
        <translation>L&apos;image à imprimer « %1 » n&apos;a pas pu être lue. L&apos;image en mémoire est imprimée à la place.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>%1, book %2, puzzle %3</source>
        <translation>%1, livre %2, problème %3</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Trait aux %1</translation>
    </message>
    <message>
        <source>the picture could not be turned into a bitmap</source>
        <translation>l&apos;image n&apos;a pas pu être convertie en bitmap</translation>
    </message>
</context>
<context>
    <name>ProgressGrid</name>
    <message>
        <source>passed</source>
        <translation>réussi</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>manqué</translation>
    </message>
    <message>
        <source>no such puzzle</source>
        <translation>pas de problème ici</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>état %1</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2: %3</source>
        <translation>Livre %1, problème %2 : %3</translation>
    </message>
    <message>
        <source>click to change</source>
        <translation>cliquez pour changer</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>On</source>
        <comment>the grid&apos;s heading over the book numbers: keep it to two letters</comment>
        <translation>Li</translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation>Problème %1</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Livre %1</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>Saved.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>A puzzle keeps at most %1 recorded moves (a castling counts as two), and this line has them all. Press Save to keep it.</source>
        <translation>Un problème garde au plus %1 coups enregistrés (un roque compte pour deux), et cette ligne les a tous. Appuyez sur « Conserver » pour la garder.</translation>
    </message>
</context>
<context>
    <name>Score</name>
    <message>
        <source>Go</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fait</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>Miss</source>
        <translation>Raté</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is not text</source>
        <translation>ce n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>it holds control characters</source>
        <translation>il contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>line %1 is no section, setting or comment</source>
        <translation>la ligne %1 n&apos;est ni une section, ni un réglage, ni un commentaire</translation>
    </message>
    <message>
        <source>its format is broken</source>
        <translation>son format est abîmé</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2) and cannot be set aside (%3): the program starts from its default settings, and saving one will replace it.</source>
        <translation>Le fichier de réglages « %1 » est illisible (%2) et ne peut pas être mis de côté (%3) : le programme démarre avec ses réglages par défaut, et en enregistrer un le remplacera.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read (%2). It is kept as &quot;%3&quot;, and the program starts from its default settings.</source>
        <translation>Le fichier de réglages « %1 » est illisible (%2). Il est conservé sous « %3 », et le programme démarre avec ses réglages par défaut.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Cannot lock the folder &quot;%1&quot;, so a second Brennolix started on it would not be noticed.</source>
        <translation>Impossible de verrouiller le dossier « %1 » : un second Brennolix lancé dessus passerait inaperçu.</translation>
    </message>
    <message>
        <source>Brennolix is already running with the collections in &quot;%1&quot; (process %2 on %3), but it does not answer. Close that Brennolix, or end it, and start again. If no Brennolix runs there, remove the file &quot;%4&quot;.</source>
        <translation>Brennolix tourne déjà avec les collections de « %1 » (processus %2 sur %3), mais ne répond pas. Fermez ou arrêtez ce Brennolix et relancez. Si aucun Brennolix ne tourne là, supprimez le fichier « %4 ».</translation>
    </message>
    <message>
        <source>Cannot listen for a second start of Brennolix (%1): one would not bring this window forward.</source>
        <translation>Impossible d&apos;écouter un second lancement de Brennolix (%1) : il ne ramènerait pas cette fenêtre au premier plan.</translation>
    </message>
</context>
<context>
    <name>SoundDialog</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>&amp;Sound On/Off</source>
        <translation>&amp;Son oui/non</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Sound is on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Sound is off</source>
        <translation>Son coupé</translation>
    </message>
</context>
<context>
    <name>SourcesView</name>
    <message>
        <source>Book %1, puzzle %2</source>
        <translation>Livre %1, problème %2</translation>
    </message>
    <message>
        <source>No imported puzzles in %1.</source>
        <translation>Aucun problème importé dans %1.</translation>
    </message>
    <message>
        <source>On the board:</source>
        <translation>Sur l’échiquier :</translation>
    </message>
    <message>
        <source>Imported into %1:</source>
        <translation>Importés dans %1 :</translation>
    </message>
    <message>
        <source>%1 puzzles.</source>
        <translation>%1 problèmes.</translation>
    </message>
</context>
<context>
    <name>SpeedDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>SpeedFrame</name>
    <message>
        <source>Piece Drag Speed</source>
        <translation>Vitesse des pièces</translation>
    </message>
    <message>
        <source>Seconds to wait</source>
        <translation>Secondes de pause</translation>
    </message>
    <message>
        <source>&amp;Faster</source>
        <translation>&amp;Vite</translation>
    </message>
    <message>
        <source>&amp;Slower</source>
        <translation>&amp;Lent</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Défaut</translation>
    </message>
</context>
<context>
    <name>SpeedText</name>
    <message>
        <source>Not a speed: the one in use stays</source>
        <translation>Pas une vitesse : l&apos;actuelle est gardée</translation>
    </message>
    <message>
        <source>0 ms per step: measured again</source>
        <translation>0 ms par pas : mesurée à nouveau</translation>
    </message>
    <message>
        <source>under 0.001</source>
        <translation>moins de 0,001</translation>
    </message>
    <message>
        <source>%1 ms per step</source>
        <translation>%1 ms par pas</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Free software under the GNU GPL 3 or later</source>
        <translation>Logiciel libre sous GNU GPL 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Puzzles: composers, masters&apos; games, opening theory.</source>
        <translation>Problèmes : compositeurs, parties de maîtres, ouvertures.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Talk</name>
    <message>
        <source>Check Mate!</source>
        <translation>Échec et mat !</translation>
    </message>
    <message>
        <source>End!</source>
        <translation>Fin !</translation>
    </message>
    <message>
        <source>Last move: White %1.</source>
        <translation>Dernier coup : Blancs %1.</translation>
    </message>
    <message>
        <source>Last move: Black %1.</source>
        <translation>Dernier coup : Noirs %1.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>%1: from %2 to %3</source>
        <translation>%1 : de %2 à %3</translation>
    </message>
    <message>
        <source>Book %1, puzzle %2.</source>
        <translation>Livre %1, problème %2.</translation>
    </message>
    <message>
        <source>Good!</source>
        <translation>Bien !</translation>
    </message>
    <message>
        <source>%1 plays %2.</source>
        <translation>Les %1 jouent %2.</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Juste : %1</translation>
    </message>
    <message>
        <source>%1 will not land there.</source>
        <translation>Les %1 ne vont pas là.</translation>
    </message>
    <message>
        <source>The move is %1.</source>
        <translation>Le coup est %1.</translation>
    </message>
    <message>
        <source>%1 moves...</source>
        <translation>Les %1 jouent...</translation>
    </message>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <source>%1 replies %2.</source>
        <translation>Les %1 répondent %2.</translation>
    </message>
    <message>
        <source>Click anywhere on the board for the next test.</source>
        <translation>Cliquez n&apos;importe où sur l&apos;échiquier pour le problème suivant.</translation>
    </message>
    <message>
        <source>Miss.</source>
        <translation>Raté.</translation>
    </message>
    <message>
        <source>%1 should move here.</source>
        <translation>Les %1 doivent jouer ici.</translation>
    </message>
    <message>
        <source> The line: %1.</source>
        <translation> La ligne : %1.</translation>
    </message>
</context>
</TS>
