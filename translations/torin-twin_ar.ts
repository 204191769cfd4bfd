<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>ملف النسخة الاحتياطية للقنوات</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>ملف النسخة الاحتياطية للقنوات (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>قائمة الترانسبوندرات</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>قائمة القنوات</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>لا يوجد ترانسبوندر في تلك القائمة</translation>
    </message>
</context>
<context>
    <name>ChannelIcons</name>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>مقفلة</translation>
    </message>
    <message>
        <source>new</source>
        <translation>جديدة</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مقفلة</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>قفل</translation>
    </message>
</context>
<context>
    <name>Choice</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Whether the channel needs the PIN: not locked, locked.</extracomment>
        <translation>بدون قفل</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>يونيفرسال</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>DiSEqC A</source>
        <translation>DiSEqC A</translation>
    </message>
    <message>
        <source>DiSEqC B</source>
        <translation>DiSEqC B</translation>
    </message>
    <message>
        <source>DiSEqC C</source>
        <translation>DiSEqC C</translation>
    </message>
    <message>
        <source>DiSEqC D</source>
        <translation>DiSEqC D</translation>
    </message>
    <message>
        <source>Mini A</source>
        <translation>Mini A</translation>
    </message>
    <message>
        <source>Mini B</source>
        <translation>Mini B</translation>
    </message>
    <message>
        <source>Vertical(14v)</source>
        <translation>عمودي (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>أفقي (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>القنوات المضافة : %n</numerusform>
            <numerusform>القنوات المضافة : %n</numerusform>
            <numerusform>القنوات المضافة : %n</numerusform>
            <numerusform>القنوات المضافة : %n</numerusform>
            <numerusform>القنوات المضافة : %n</numerusform>
            <numerusform>القنوات المضافة : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>القنوات المحذوفة : %n</numerusform>
            <numerusform>القنوات المحذوفة : %n</numerusform>
            <numerusform>القنوات المحذوفة : %n</numerusform>
            <numerusform>القنوات المحذوفة : %n</numerusform>
            <numerusform>القنوات المحذوفة : %n</numerusform>
            <numerusform>القنوات المحذوفة : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>القنوات المنقولة : %n</numerusform>
            <numerusform>القنوات المنقولة : %n</numerusform>
            <numerusform>القنوات المنقولة : %n</numerusform>
            <numerusform>القنوات المنقولة : %n</numerusform>
            <numerusform>القنوات المنقولة : %n</numerusform>
            <numerusform>القنوات المنقولة : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>القنوات المعاد تسميتها : %n</numerusform>
            <numerusform>القنوات المعاد تسميتها : %n</numerusform>
            <numerusform>القنوات المعاد تسميتها : %n</numerusform>
            <numerusform>القنوات المعاد تسميتها : %n</numerusform>
            <numerusform>القنوات المعاد تسميتها : %n</numerusform>
            <numerusform>القنوات المعاد تسميتها : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>القنوات المعدّلة : %n</numerusform>
            <numerusform>القنوات المعدّلة : %n</numerusform>
            <numerusform>القنوات المعدّلة : %n</numerusform>
            <numerusform>القنوات المعدّلة : %n</numerusform>
            <numerusform>القنوات المعدّلة : %n</numerusform>
            <numerusform>القنوات المعدّلة : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>الترانسبوندرات المضافة : %n</numerusform>
            <numerusform>الترانسبوندرات المضافة : %n</numerusform>
            <numerusform>الترانسبوندرات المضافة : %n</numerusform>
            <numerusform>الترانسبوندرات المضافة : %n</numerusform>
            <numerusform>الترانسبوندرات المضافة : %n</numerusform>
            <numerusform>الترانسبوندرات المضافة : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>الترانسبوندرات المحذوفة : %n</numerusform>
            <numerusform>الترانسبوندرات المحذوفة : %n</numerusform>
            <numerusform>الترانسبوندرات المحذوفة : %n</numerusform>
            <numerusform>الترانسبوندرات المحذوفة : %n</numerusform>
            <numerusform>الترانسبوندرات المحذوفة : %n</numerusform>
            <numerusform>الترانسبوندرات المحذوفة : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>الترانسبوندرات المعدّلة : %n</numerusform>
            <numerusform>الترانسبوندرات المعدّلة : %n</numerusform>
            <numerusform>الترانسبوندرات المعدّلة : %n</numerusform>
            <numerusform>الترانسبوندرات المعدّلة : %n</numerusform>
            <numerusform>الترانسبوندرات المعدّلة : %n</numerusform>
            <numerusform>الترانسبوندرات المعدّلة : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>الأقمار المعدّلة : %n</numerusform>
            <numerusform>الأقمار المعدّلة : %n</numerusform>
            <numerusform>الأقمار المعدّلة : %n</numerusform>
            <numerusform>الأقمار المعدّلة : %n</numerusform>
            <numerusform>الأقمار المعدّلة : %n</numerusform>
            <numerusform>الأقمار المعدّلة : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>قوائم المفضلة المعدّلة : %n</numerusform>
            <numerusform>قوائم المفضلة المعدّلة : %n</numerusform>
            <numerusform>قوائم المفضلة المعدّلة : %n</numerusform>
            <numerusform>قوائم المفضلة المعدّلة : %n</numerusform>
            <numerusform>قوائم المفضلة المعدّلة : %n</numerusform>
            <numerusform>قوائم المفضلة المعدّلة : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 (%2 %3 sid %4)</source>
        <extracomment>A change line of the compare: + added, - removed, &gt; moved, ~ changed, = user list. Keep the sign first. %1 channel name, %2 orbital position (&quot;19.2E&quot;), %3 frequency/polarisation (&quot;10729/V&quot;), %4 service id.</extracomment>
        <translation>+ %1 (%2 %3، معرّف الخدمة %4)</translation>
    </message>
    <message>
        <source>- %1 (%2 %3 sid %4)</source>
        <extracomment>%1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.</extracomment>
        <translation>- %1 (%2 %3، معرّف الخدمة %4)</translation>
    </message>
    <message>
        <source>&gt; %1: TV %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its TV channel number before, %3 after.</extracomment>
        <translation>&gt; %1: رقم التلفزيون %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: رقم الراديو %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: الاسم «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>~ %1: service_id %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 the value before, %3 after (the same for the PIDs below).</extracomment>
        <translation>~ %1: معرّف الخدمة %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pmt_pid %2 -&gt; %3</source>
        <translation>~ %1: قيمة PMT PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: video_pid %2 -&gt; %3</source>
        <translation>~ %1: قيمة PID الفيديو %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: audio_pid %2 -&gt; %3</source>
        <translation>~ %1: قيمة PID الصوت %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pcr_pid %2 -&gt; %3</source>
        <translation>~ %1: قيمة PCR PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: cas_mask %2 -&gt; %3</source>
        <extracomment>The CA mask: which conditional access systems the channel uses.</extracomment>
        <translation>~ %1: قناع التشفير CA %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1: نوع الخدمة %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: القفل %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: الترانسبوندر %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= قائمة المفضلة %1: %2</translation>
    </message>
    <message>
        <source>+ transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation (&quot;10729/22000/V&quot;).</extracomment>
        <translation>+ ترانسبوندر %1 %2</translation>
    </message>
    <message>
        <source>- transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation.</extracomment>
        <translation>- ترانسبوندر %1 %2</translation>
    </message>
    <message>
        <source>~ %1 %2: frequency %3 -&gt; %4</source>
        <extracomment>%1 %2 the transponder as orbital position and frequency/polarisation (&quot;19.2E 11051/V&quot;); %3 the value before, %4 after (the same for the three below).</extracomment>
        <translation>~ %1 %2: التردد %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2: معدل الترميز %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: fec %3 -&gt; %4</source>
        <translation>~ %1 %2: قيمة FEC %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: pilot %3 -&gt; %4</source>
        <translation>~ %1 %2: البايلوت %3 -&gt; %4</translation>
    </message>
    <message>
        <source>+ satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>+ القمر %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- القمر %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ القمر %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>الاسم «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>مدخلات قسم التلفزيون: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>مدخلات قسم الراديو: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>LNB %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s LNB: %1 type and %2 power before, %3 %4 after.</extracomment>
        <translation>إعداد LNB %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>22kHz %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s 22 kHz tone: %1 before, %2 after.</extracomment>
        <translation>نغمة 22 KHz %1 -&gt; %2</translation>
    </message>
    <message>
        <source>DiSEqC %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s DiSEqC: %1 port and %2 DiSEqC 1.1 input before, %3 %4 after.</extracomment>
        <translation>منفذ DiSEqC %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>motor %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s motor position number: %1 before, %2 after.</extracomment>
        <translation>موضع المحرك %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>لا تغييرات.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>لا شيء</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel would.</extracomment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>القرص %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>مجلدات: %1، ملفات: %2، %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>المساحة الحرة : %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>المساحة الحرة : غير معروفة</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>بحث عن قناة</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>مسح حقل البحث</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>افتراضي النظام</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>لغة النوافذ:</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>SAT</source>
        <extracomment>Category: channels by satellite.</extracomment>
        <translation>الأقمار</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Category: the user lists.</extracomment>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>A-Z</source>
        <extracomment>Category: channels by first letter.</extracomment>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <extracomment>Category: free-to-air channels and those of each conditional access system.</extracomment>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <extracomment>Category: standard and high definition channels.</extracomment>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Category: channels new since the receiver&apos;s last saved state.</extracomment>
        <translation>الجديدة</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>FTA</source>
        <extracomment>Free-to-air, the FTA/CAS category&apos;s first entry.</extracomment>
        <translation>FTA</translation>
    </message>
    <message>
        <source>SD</source>
        <extracomment>Standard and high definition.</extracomment>
        <translation>SD</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Max. %1 %2!</source>
        <translation>الحد الأقصى %1 من %2!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>لا يوجد اسم للقناة!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>الحد الأقصى لعدد الأحرف</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>الاسم موجود مسبقًا!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>نطاق معرّف الخدمة</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>نطاق PMT PID</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>نطاق PID الفيديو</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>نطاق PID الصوت</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>نطاق PCR PID</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>تم بلوغ الحد الأقصى لعدد الترانسبوندرات!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>الحد</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>تمت إضافة الترانسبوندر.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>حذف الترانسبوندر وقنواته؟</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>بلغت القائمة الحد الأقصى لعدد القنوات!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>تمت إضافة القناة.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>حذف القناة؟</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>لا يوجد اسم للقمر!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>نطاق الموضع</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>لا يوجد تردد LNB!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>نطاق LNB</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>رقم الموضع غير صالح</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>النطاق</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>الموضع موجود مسبقًا!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>نطاق التردد</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>نطاق معدل الترميز</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>اختر FEC!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>اختر الاستقطاب!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>اختر البايلوت!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>الترانسبوندر موجود مسبقًا!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>الحد الأقصى</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>قنوات التلفزيون</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>قنوات الراديو</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>حذف القنوات؟</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>PIN خاطئ!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>فشل الاتصال!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>انقطع الاتصال بالخادم!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>خطأ في الاتصال بذاكرة USB!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>خطأ في كتابة الملف!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>خطأ في معلومات ذاكرة USB!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>خطأ في البيانات!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>خطأ في المساحة الحرة لذاكرة USB!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>الإصدار غير متوافق!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>لا توجد بيانات قنوات!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>خطأ في قراءة الملف!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>حدّث STB أولًا!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>ثبّت VLC!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>الخروج من البرنامج؟</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>تحديث STB؟</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>خطأ في التحديث!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>تم تحديث STB</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>خطأ في فتح الملف!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>تم تصدير البيانات!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>نطاق رقم القناة</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>أدخل اسمًا جديدًا.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>لا توجد ذاكرة USB متصلة!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>اختر ملفًا!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>القرص ممتلئ!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>إلغاء؟</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>استبدال الملف؟</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>الملف غير موجود!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>خطأ في استبدال الملف!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>خطأ في الإرسال!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>خطأ في الاستقبال!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>حذف المجلد والملفات؟</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>فشل حذف المجلد!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>فشل حذف الملف!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>حرف غير مدعوم!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>خطأ XML!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>لم يُعثر على تكرارات.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>الاسم غير مدعوم!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>أُغفلت بعض الأسماء!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>المساحة الحرة غير معروفة!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>لم تُنسخ الملفات!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>لم يبدأ المشغّل!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>لم يُحفظ السجل!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>البيانات في جهاز الاستقبال مختلفة!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>المطلوب %1، والمتاح %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>و%1 غيرها</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>أحرف لا يمكن إرسالها: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 MB/s · المتبقي %2</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>يعرض جهاز الاستقبال فاصل الأسطر أو علامة الجدولة أو أي حرف تحكم آخر في هذا الاسم على شكل &quot;?&quot;، لذا لا يمكن طلب الملف باسمه.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>النسخ على أي حال؟</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>تم بلوغ الحد الأقصى لعدد الأقمار الصناعية!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>هل تحذف مُدخل السجل هذا؟</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1، مُنزَّلة من %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1، مُرسَلة إلى %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1، تغييرات غير مُرسَلة لـ %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>إنها أحدث حالة مُنزَّلة من جهاز الاستقبال هذا.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>إنها أحدث حالة مُرسَلة إلى جهاز الاستقبال هذا.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>بينها أحدث حالة مُنزَّلة من جهاز استقبال أو مُرسَلة إليه.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>تغيّر مُدخل السجل!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>لم يُنسخ %n ملف:</numerusform>
            <numerusform>لم يُنسخ %n ملف:</numerusform>
            <numerusform>لم يُنسخ ملفان (%n):</numerusform>
            <numerusform>لم تُنسخ %n ملفات:</numerusform>
            <numerusform>لم يُنسخ %n ملفًا:</numerusform>
            <numerusform>لم يُنسخ %n ملف:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>أُغفل %n اسم من محتويات المجلد لأنه لا يصلح اسمًا لملف:</numerusform>
            <numerusform>أُغفل %n اسم من محتويات المجلد لأنه لا يصلح اسمًا لملف:</numerusform>
            <numerusform>أُغفل اسمان (%n) من محتويات المجلد لأنهما لا يصلحان اسمين لملفات:</numerusform>
            <numerusform>أُغفلت %n أسماء من محتويات المجلد لأنها لا تصلح أسماءً لملفات:</numerusform>
            <numerusform>أُغفل %n اسمًا من محتويات المجلد لأنها لا تصلح أسماءً لملفات:</numerusform>
            <numerusform>أُغفل %n اسم من محتويات المجلد لأنها لا تصلح أسماءً لملفات:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: %n بايت مختلف</numerusform>
            <numerusform>%1: %n بايت مختلف</numerusform>
            <numerusform>%1: بايتان مختلفان (%n)</numerusform>
            <numerusform>%1: %n بايتات مختلفة</numerusform>
            <numerusform>%1: %n بايتًا مختلفًا</numerusform>
            <numerusform>%1: %n بايت مختلف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>هل تحذف %n مُدخل من السجل؟</numerusform>
            <numerusform>هل تحذف %n مُدخل من السجل؟</numerusform>
            <numerusform>هل تحذف مُدخلَين (%n) من السجل؟</numerusform>
            <numerusform>هل تحذف %n مُدخلات من السجل؟</numerusform>
            <numerusform>هل تحذف %n مُدخلًا من السجل؟</numerusform>
            <numerusform>هل تحذف %n مُدخل من السجل؟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>مُنزَّلة</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>مُرسَلة</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>غير مُرسَلة</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>تغييرات غير مُرسَلة</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>أقمار أُضيفت أو أُزيلت</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>لا تغييرات</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>تالف</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>ليس بحجم ملف نسخة احتياطية</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>ليس ملف نسخة احتياطية</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>لا يمكن قراءته</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>يختلف في البايتات فقط</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SatEditorIcons</name>
    <message>
        <source>TV</source>
        <translation>تلفزيون</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>مقفلة</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 كيلوبايت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 تيرابايت</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <extracomment>A size in bytes, in the plural form the count needs.</extracomment>
        <translation>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: غير مدعوم في جهاز الاستقبال هذا</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>بلا تردد</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>بلا معدل ترميز</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>بلا استقطاب</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>قيمة ليست رقمًا</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>الاستقطاب %1: استقطاب غير معروف</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>النظام %1: غير مدعوم في جهاز الاستقبال هذا</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>التضمين %1: تضمين غير معروف</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 مع FEC تلقائي: غير مدعوم في جهاز الاستقبال هذا</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: FEC غير معروف</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>التردد %1 MHz: أقل من 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>التردد %1 MHz: أكبر من 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>معدل الترميز %1 kS/s: أقل من 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>معدل الترميز %1 kS/s: أكبر من 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>لا يمكن استقباله بهذا LNB</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>تكرار لترانسبوندر سابق في الملف</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>لا يوجد مكان شاغر</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>مستبعد: تطبيق التغييرات فقط</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>تم التحقق من جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>تعذّر التحقق</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>قنوات %1 غير الموجودة في القائمة المعروضة:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>الناقصة:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>المحددة:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>تتسع:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;بحث:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>الاسم أو القمر الصناعي أو الترانسبوندر</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>تحديد ال&amp;كل</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>إ&amp;لغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>القنوات الناقصة</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>قوائم المفضلة</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>لا يمكن إضافتها</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>وضعها أيضًا في &amp;قوائم المفضلة الخاصة بها</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفزيون</translation>
    </message>
</context>
<context>
    <name>tt::ApplyOrderDialog</name>
    <message>
        <source>matched by service:</source>
        <translation>مطابقة بمعرّف الخدمة:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>مطابقة بالاسم:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>غير موجودة في المرجع:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>قنوات المرجع التي لم يُعثر عليها:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>قائمة القنوات بعد مطابقتها مع %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;غير موجودة في المرجع (تُنقل إلى النهاية):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>قنوات المرجع التي لم يُعثر &amp;عليها:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>نقل قوائم المفضلة وأسمائها أيضًا</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>التغييرات</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>التغييرات</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>إخفاء التغييرات</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>عرض التغييرات</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>تحرير بيانات القناة</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>اسم القناة :</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>نوع القناة :</translation>
    </message>
    <message>
        <source>Service ID :</source>
        <translation>معرّف الخدمة :</translation>
    </message>
    <message>
        <source>PMT PID :</source>
        <extracomment>PID: the packet identifier of the program map table.</extracomment>
        <translation>PMT PID :</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID الفيديو :</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID الصوت :</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <extracomment>PID: the packet identifier of the programme clock reference.</extracomment>
        <translation>PCR PID :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <extracomment>A noun: whether the channel is locked behind the PIN.</extracomment>
        <translation>القفل :</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>عرض أرقام القنوات</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>عرض أرقام القنوات : </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>عنوان IP :</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>حذف المجلد...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>جارٍ الحذف...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>القرص</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>اختيار القرص</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>الأقراص</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>القنوات المكررة</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>القناة (القمر، الترانسبوندر، معرّف الخدمة)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>قوائم المفضلة</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>حذف التكرارات</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1؛ %2، وتبقى النسخة المحددة في كل مجموعة:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n قناة لها تكرارات</numerusform>
            <numerusform>%n قناة لها تكرارات</numerusform>
            <numerusform>قناتان (%n) لهما تكرارات</numerusform>
            <numerusform>%n قنوات لها تكرارات</numerusform>
            <numerusform>%n قناة لها تكرارات</numerusform>
            <numerusform>%n قناة لها تكرارات</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>ستُحذف %n نسخة</numerusform>
            <numerusform>ستُحذف %n نسخة</numerusform>
            <numerusform>ستُحذف نسختان (%n)</numerusform>
            <numerusform>ستُحذف %n نسخ</numerusform>
            <numerusform>ستُحذف %n نسخة</numerusform>
            <numerusform>ستُحذف %n نسخة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>متصفح الملفات</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>اختر مجلد PC</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>اختر مجلد PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>مجلد PC</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>مجلد STB</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>قرص جهاز الاستقبال</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <extracomment>Arrow button: copies from the STB&apos;s pane to the PC&apos;s pane (left of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <extracomment>Arrow button: copies from the PC&apos;s pane to the STB&apos;s pane (right of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Copy the selected rows from the STB to the PC</source>
        <translation>نسخ الصفوف المحددة من STB إلى PC</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>نسخ الصفوف المحددة من PC إلى STB</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>نسخ إلى PC</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>نسخ إلى STB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث العرض</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>إعادة عرض المجلدين (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>جارٍ تشغيل %1…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>جارٍ التشغيل… (جهاز الاستقبال مشغول)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>اختيار المجلد</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>اسم المجلد:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>pane summary</comment>
        <extracomment>The line under a pane: %1 the folders, %2 the files, %3 their total size.</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Folder</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n مجلد</numerusform>
            <numerusform>مجلد واحد</numerusform>
            <numerusform>مجلدان</numerusform>
            <numerusform>%n مجلدات</numerusform>
            <numerusform>%n مجلدًا</numerusform>
            <numerusform>%n مجلد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n ملف</numerusform>
            <numerusform>ملف واحد</numerusform>
            <numerusform>ملفان</numerusform>
            <numerusform>%n ملفات</numerusform>
            <numerusform>%n ملفًا</numerusform>
            <numerusform>%n ملف</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; dates of last change.</extracomment>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Copy to &amp;STB</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>نسخ إلى &amp;STB</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>نسخ إلى &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>إعادة &amp;تسمية</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>تش&amp;غيل</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>مجلد &amp;جديد</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>ملفات PC، %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>ملفات STB، %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>جارٍ النسخ إلى PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>جارٍ النسخ إلى STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>جارٍ الحذف</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>حذف الملف %1؟</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n ملف</numerusform>
            <numerusform>%n ملف</numerusform>
            <numerusform>%n ملفين</numerusform>
            <numerusform>%n ملفات</numerusform>
            <numerusform>%n ملفًا</numerusform>
            <numerusform>%n ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n مجلد</numerusform>
            <numerusform>%n مجلد</numerusform>
            <numerusform>%n مجلدين</numerusform>
            <numerusform>%n مجلدات</numerusform>
            <numerusform>%n مجلدًا</numerusform>
            <numerusform>%n مجلد</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>حذف %1؟</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>حذف %1 و%2؟</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>مجلد جديد</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>حالات أجهزة الاستقبال، الأحدث أولًا:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>جهاز الاستقبال</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>الترانسبوندرات</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>التغييرات منذ الإدخال السابق</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>مقارنة مع الحالي</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>إضافة قنوات من هذا الإدخال…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 &quot;differs in bytes only&quot;, %2 the files that differ (&quot;chdata.dat&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <extracomment>A damaged history entry: %1 why, then its size in bytes.</extracomment>
        <translation>
            <numerusform>%1 (%n بايت)</numerusform>
            <numerusform>%1 (%n بايت)</numerusform>
            <numerusform>%1 (%n بايت)</numerusform>
            <numerusform>%1 (%n بايتات)</numerusform>
            <numerusform>%1 (%n بايتًا)</numerusform>
            <numerusform>%1 (%n بايت)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>جزء العنوان %1 من 4</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>قنوات التلفزيون</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>قنوات الراديو</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>&amp;الاتصال بـ STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>&amp;تحديث STB</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>تصدير ال&amp;بيانات</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>است&amp;يراد البيانات</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>تطبيق الترتيب من &amp;نسخة احتياطية…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>م&amp;قارنة مع نسخة احتياطية…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>ال&amp;سجل…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>تحديث الترانسبوند&amp;رات من satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>تص&amp;دير satellites.xml…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>&amp;طباعة قائمة القنوات…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>تصدير قائمة ا&amp;لقنوات…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>تحرير قوائم ال&amp;مفضلة</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>تحرير قوائم الأ&amp;قمار</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>البحث عن الت&amp;كرارات…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>متص&amp;فح الملفات</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>عرض أ&amp;رقام القنوات</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>ترميز الأ&amp;حرف…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>ال&amp;لغة…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>ترا&amp;جع</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>ترا&amp;جع عن النقل</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>ترا&amp;جع عن الحذف</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>ترا&amp;جع عن التحرير</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>ترا&amp;جع عن الاستيراد</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>ترا&amp;جع عن التنزيل</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>ترا&amp;جع عن تطبيق الترتيب</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>ترا&amp;جع عن تحديث الترانسبوندرات</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>ترا&amp;جع عن حذف التكرارات</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>ترا&amp;جع عن الاستعادة</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>إ&amp;عادة النقل</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>إ&amp;عادة الحذف</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>إ&amp;عادة التحرير</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>إ&amp;عادة الاستيراد</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>إ&amp;عادة التنزيل</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>إ&amp;عادة تطبيق الترتيب</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>إ&amp;عادة تحديث الترانسبوندرات</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>إ&amp;عادة حذف التكرارات</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>إ&amp;عادة الاستعادة</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>القوائم</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>طريقة تجميع القنوات: الأقمار، المفضلة، A-Z، FTA/CAS، وللتلفزيون SD/HD. المجموعة المختارة تحدد محتوى &quot;القوائم&quot;.</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>عناصر المجموعة المختارة، مثل أقمارها أو قوائم المفضلة. العنصر المختار يحدد محتوى &quot;القنوات&quot;.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>ترميز الأسماء التي لا تحدد ترميزها:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>المفضلة %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>طباعة قائمة القنوات</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>التغييرات من %1 إلى القائمة المعروضة:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>التغييرات من %1 %2 (%3) إلى القائمة المعروضة:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>إ&amp;ضافة قنوات من نسخة احتياطية…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>ترا&amp;جع عن إضافة القنوات</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>إ&amp;عادة إضافة القنوات</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>استبدال؟</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>استبدال الكل</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>تخطي الكل</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>أدخل PIN</translation>
    </message>
    <message>
        <source>PIN</source>
        <extracomment>The receiver&apos;s personal identification number.</extracomment>
        <translation>PIN</translation>
    </message>
</context>
<context>
    <name>tt::ProgressWindow</name>
    <message>
        <source>File :</source>
        <extracomment>The bar of the file being copied.</extracomment>
        <translation>الملف :</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>الإجمالي :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>اسم القائمة</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>تحرير قوائم الأقمار</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تحرير الترانسبوندر</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة ترانسبوندر</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف الترانسبوندر</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>تحديث الترانسبوندرات…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>تحرير القناة</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف القناة</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>الأقمار :</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>الترانسبوندرات :</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>القنوات :</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>تلفزيون أو راديو</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مقفلة</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>قائمة الترانسبوندرات</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>تحرير بيانات القمر</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>اسم القمر :</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>الموضع :</translation>
    </message>
    <message>
        <source>LNB :</source>
        <translation>LNB :</translation>
    </message>
    <message>
        <source>22 KHz :</source>
        <extracomment>The 22 kHz tone the receiver sends to the LNB.</extracomment>
        <translation>22 KHz :</translation>
    </message>
    <message>
        <source>DiSEqC :</source>
        <translation>DiSEqC :</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 :</source>
        <translation>DiSEqC 1.1 :</translation>
    </message>
    <message>
        <source>LNB power :</source>
        <translation>تغذية LNB :</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>موضع المحرك :</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Short for East, after the orbital position.</extracomment>
        <translation>شرق</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for West, after the orbital position.</extracomment>
        <translation>غرب</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>نصف الكرة</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة ترانسبوندر</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>تحرير بيانات الترانسبوندر</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>التردد :</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>معدل الترميز :</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC :</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>الاستقطاب :</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>بايلوت :</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>نظام البث</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>الأقمار المطابقة:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>أقمار غير موجودة في قاعدة البيانات:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>الترانسبوندرات المضافة:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>الترانسبوندرات المتغيرة:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>الترانسبوندرات دون تغيير:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>ترانسبوندرات غير موجودة في الملف:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>الترانسبوندرات المتخطاة:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(بلا قمر)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>ترانسبوندرات %1 من %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>الترانسبوندرات من %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>لا تتسع الترانسبوندرات الجديدة. &quot;تطبيق التغييرات فقط&quot; يأخذ المتغيرة منها، وتُحسب الجديدة متخطاة (لا يوجد مكان شاغر).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>لا يحتوي الملف على قمر عند %1.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>تغييرات الترانسبوندرات</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>القمر / التغيير</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>أُضيف %n</numerusform>
            <numerusform>أُضيف %n</numerusform>
            <numerusform>أُضيف %n</numerusform>
            <numerusform>أُضيف %n</numerusform>
            <numerusform>أُضيف %n</numerusform>
            <numerusform>أُضيف %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>تغيّر %n</numerusform>
            <numerusform>تغيّر %n</numerusform>
            <numerusform>تغيّر %n</numerusform>
            <numerusform>تغيّر %n</numerusform>
            <numerusform>تغيّر %n</numerusform>
            <numerusform>تغيّر %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n غير موجود في الملف</numerusform>
            <numerusform>%n غير موجود في الملف</numerusform>
            <numerusform>%n غير موجود في الملف</numerusform>
            <numerusform>%n غير موجودة في الملف</numerusform>
            <numerusform>%n غير موجودة في الملف</numerusform>
            <numerusform>%n غير موجودة في الملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>تم تخطي %n</numerusform>
            <numerusform>تم تخطي %n</numerusform>
            <numerusform>تم تخطي %n</numerusform>
            <numerusform>تم تخطي %n</numerusform>
            <numerusform>تم تخطي %n</numerusform>
            <numerusform>تم تخطي %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>satellite heading</comment>
        <extracomment>A satellite&apos;s heading: %1 is the satellite, %2 its counts.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of a satellite&apos;s heading.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>added</source>
        <comment>a transponder</comment>
        <translation>أُضيف</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>تغيّر</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>تم تخطيه</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>skipped transponder</comment>
        <extracomment>%1 is the file&apos;s transponder, %2 why it was skipped.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not in the file</source>
        <comment>a transponder</comment>
        <translation>غير موجود في الملف</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>تطبيق التغييرات فقط</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>تحرير قوائم المفضلة</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>قائمة المفضلة</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>القنوات من</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>قنوات قائمة المفضلة</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>القنوات المراد إضافتها</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>إضافة إلى القائمة</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>إزالة من القائمة</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>إضافة القنوات المحددة إلى القائمة (أو اسحبها إليها)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>إزالة العناصر المحددة من القائمة</translation>
    </message>
</context>
</TS>
